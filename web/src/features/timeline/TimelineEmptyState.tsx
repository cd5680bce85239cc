export function TimelineEmptyState({ searchQuery }: { searchQuery: string }) {
  return (
    <div className="py-16 text-center">
      <p className="mb-2 text-lg text-muted-foreground">No snapshots to display</p>
      <p className="text-sm text-muted-foreground/60">
        {searchQuery === ""
          ? "Search for memories to populate the timeline"
          : `No results found for "${searchQuery}"`}
      </p>
    </div>
  );
}

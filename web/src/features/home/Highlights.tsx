import type { Snapshot } from "../../client";
import { HighlightEntry } from "./HighlightEntry";
import { HomeSection } from "./HomeSection";
import { LoadingIndicator } from "./LoadingIndicator";
import { shownHighlights } from "./ranges";

export function Highlights({
  highlights,
  loading,
}: {
  highlights: readonly Snapshot[];
  loading: boolean;
}) {
  return (
    <HomeSection title="Highlights">
      {loading ? (
        <LoadingIndicator />
      ) : highlights.length === 0 ? (
        <p className="border-l-2 border-border py-2 pl-6 text-muted-foreground">
          Memory highlights will appear here as you capture more moments.
        </p>
      ) : (
        <div className="flex flex-col gap-12">
          {shownHighlights(highlights).map((snapshot, index) => (
            <HighlightEntry key={`${snapshot.snapshot_id ?? ""}#${index}`} snapshot={snapshot} />
          ))}
        </div>
      )}
    </HomeSection>
  );
}

import { lazy, Suspense, useState } from "react";
import type { SearchResult } from "../../client";
import { Spinner } from "../../components/ui/Spinner";

// The editor is the heaviest part of the interface: it is not in the pages' own code, and the
// shell runs it as soon as the window is in use (`prefetchNotesEditor`), so the first memory
// opened draws at once and its notes with it. Of all the code the idle window takes ahead, only
// this runs before it is used: a lazy view would wait a turn on its first showing, drawing
// "Loading notes..." into the first detail and the section itself a frame later, and running
// it on the first open would hold back that detail's frame.
type NotesModule = typeof import("../notes/NotesSection");
let fetched: NotesModule | null = null;
const loadNotesSection = () => import("../notes/NotesSection").then((module) => (fetched = module));
const LazyNotesSection = lazy(() =>
  loadNotesSection().then((module) => ({ default: module.NotesSection })),
);

/** Runs the notes editor's code ahead of the first detail view. */
export function prefetchNotesEditor(): void {
  loadNotesSection().catch((error: unknown) =>
    // The detail view asks again when it needs the editor, and shows its own failure then.
    console.warn("Failed to fetch the notes editor ahead:", error),
  );
}

export interface DetailNotesSlotProps {
  /** The item the view was opened for; notes are kept by its `snapshot_id`, else its `memory_id`. */
  item: SearchResult;
}

/** Where the user's notes on the shown item sit, below the episode. */
export function DetailNotesSlot({ item }: DetailNotesSlotProps) {
  // Chosen once per slot: switching later would make the section, and its editors, anew.
  const [ready] = useState(() => fetched);
  if (ready) return <ready.NotesSection item={item} />;
  return (
    <Suspense
      fallback={
        <section
          aria-label="Notes"
          aria-busy
          className="mt-6 flex items-center gap-2 border-t border-border pt-6 text-xs text-muted-foreground"
        >
          <Spinner size="small" />
          Loading notes...
        </section>
      }
    >
      <LazyNotesSection item={item} />
    </Suspense>
  );
}

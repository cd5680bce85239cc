import { lazy, Suspense } from "react";
import type { SearchResult } from "../../client";
import { Spinner } from "../../components/ui/Spinner";

// The editor is the heaviest part of the interface: it is not in the pages' own code, and the
// shell fetches it while idle after its first paint (`prefetchNotesEditor`), so the first
// memory opened draws at once and its notes follow without a wait.
const loadNotesSection = () => import("../notes/NotesSection");
const NotesSection = lazy(() =>
  loadNotesSection().then((module) => ({ default: module.NotesSection })),
);

/** Fetches the notes editor's code ahead of the first detail view. */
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
      <NotesSection item={item} />
    </Suspense>
  );
}

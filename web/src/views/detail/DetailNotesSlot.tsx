import { lazy, Suspense } from "react";
import type { SearchResult } from "../../client";

// The editor is the heaviest part of the interface: it loads only when a detail view shows.
const NotesSection = lazy(() =>
  import("../notes/NotesSection").then((module) => ({ default: module.NotesSection })),
);

export interface DetailNotesSlotProps {
  /** The item the view was opened for; notes are kept by its `snapshot_id`, else its `memory_id`. */
  item: SearchResult;
}

/** Where the user's notes on the shown item sit, below the episode. */
export function DetailNotesSlot({ item }: DetailNotesSlotProps) {
  return (
    <Suspense
      fallback={<section aria-label="Notes" className="mt-6 border-t border-border pt-6" />}
    >
      <NotesSection item={item} />
    </Suspense>
  );
}

import type { SearchResult } from "../../client";

export interface DetailNotesSlotProps {
  /** The item the view was opened for; notes are kept by its `snapshot_id`, else its `memory_id`. */
  item: SearchResult;
}

/** Where the user's notes on the shown item sit, below the episode. */
export function DetailNotesSlot({ item }: DetailNotesSlotProps) {
  void item;
  return <section aria-label="Notes" className="mt-6 border-t pt-6" />;
}

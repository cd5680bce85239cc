import { lazy, Suspense, useState } from "react";
import type { SearchResult } from "../../client";
import { Spinner } from "../../components/ui/Spinner";

// The editor is the heaviest part of the interface: it is not in the pages' own code, and the
// shell preloads it while idle after its first paint (src/lib/idle-preloads.ts), so the first
// memory opened draws at once and its notes follow without waiting for the network. Once run,
// the section is drawn straight away: a lazy view would still wait a turn on each first showing,
// drawing "Loading notes..." into the detail and the section itself a frame later.
type NotesModule = typeof import("../notes/NotesSection");
let fetched: NotesModule | null = null;
const LazyNotesSection = lazy(() =>
  import("../notes/NotesSection").then((module) => {
    fetched = module;
    return { default: module.NotesSection };
  }),
);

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

import type { Snapshot } from "../../client";

// A moment another page asked to have opened on arrival (home's "Jump Back In" entries open
// their moment's detail on the memories page). Kept in memory only: the pages change without
// reloading the document, and a moment must not open again after a reload.
let waiting: Snapshot | null = null;

export function openOnArrival(moment: Snapshot): void {
  waiting = moment;
}

/** The moment waiting to be opened, once: taking it clears it. */
export function takeMomentToOpen(): Snapshot | null {
  const moment = waiting;
  waiting = null;
  return moment;
}

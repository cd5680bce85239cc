// Word that moments were forgotten, so every view that shows moments can let them go: lists
// load again, a detail of a forgotten moment steps back. One window's news only; another
// window finds out on its next load.

export type ForgottenMoments =
  { kind: "snapshot"; snapshotId: string } | { kind: "between"; start: Date; end: Date };

type Listener = (forgotten: ForgottenMoments) => void;

const listeners = new Set<Listener>();

/** Tells every listener; call it once the service has confirmed the forgetting. */
export function announceForgotten(forgotten: ForgottenMoments): void {
  for (const listener of [...listeners]) listener(forgotten);
}

/** Listens until the returned function is called. */
export function onForgotten(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** True when `item` is one of the moments `forgotten` names. */
export function isForgotten(
  item: { snapshot_id?: unknown; timestamp?: unknown },
  forgotten: ForgottenMoments,
): boolean {
  if (forgotten.kind === "snapshot") return item.snapshot_id === forgotten.snapshotId;
  if (typeof item.timestamp !== "string") return false;
  const at = Date.parse(item.timestamp);
  return at >= forgotten.start.getTime() && at < forgotten.end.getTime();
}

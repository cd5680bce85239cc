/**
 * Runs `work` at most once per animation frame however often `schedule` is called in between,
 * so a burst of pointer moves or wheel events costs one layout.
 */
export interface FrameCoalescer {
  schedule(): void;
  /** Runs pending work now, so a release acts on the last move. */
  flush(): void;
  cancel(): void;
}

export function frameCoalescer(
  work: () => void,
  requestFrame: (callback: () => void) => number = (callback) => requestAnimationFrame(callback),
  cancelFrame: (handle: number) => void = (handle) => cancelAnimationFrame(handle),
): FrameCoalescer {
  let handle: number | null = null;
  const run = () => {
    handle = null;
    work();
  };
  const cancel = () => {
    if (handle !== null) cancelFrame(handle);
    handle = null;
  };
  return {
    schedule() {
      if (handle === null) handle = requestFrame(run);
    },
    flush() {
      if (handle === null) return;
      cancel();
      work();
    },
    cancel,
  };
}

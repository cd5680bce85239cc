// Without idle callbacks (some engines), a pause long after the first paint stands in.
const fallbackDelayMs = 1500;

/** Calls `work` when the page is idle after its next paint; hands back what calls it off. */
export function whenIdle(work: () => void): () => void {
  let idle: number | undefined;
  let timer: ReturnType<typeof setTimeout> | undefined;
  // After the frame that follows: the page has painted by then.
  const frame = requestAnimationFrame(() => {
    if (typeof window.requestIdleCallback === "function") {
      idle = window.requestIdleCallback(() => work(), { timeout: 5000 });
    } else {
      timer = setTimeout(work, fallbackDelayMs);
    }
  });
  return () => {
    cancelAnimationFrame(frame);
    if (idle !== undefined) window.cancelIdleCallback(idle);
    clearTimeout(timer);
  };
}

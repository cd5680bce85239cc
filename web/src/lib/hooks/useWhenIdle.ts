import { useEffect } from "react";

// Without idle callbacks (some engines), a pause long after the first paint stands in.
const fallbackDelayMs = 1500;

/**
 * Runs `work` once, when the page is idle after its first paint; not at all if the component
 * goes away first. For work nobody waits on yet (fetching code a later step needs). Pass a
 * function that stays the same: a new one is a new wish, run again when idle.
 */
export function useWhenIdle(work: () => void): void {
  useEffect(() => {
    let idle: number | undefined;
    let timer: ReturnType<typeof setTimeout> | undefined;
    // After the frame that follows the first commit: the page has painted by then.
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
  }, [work]);
}

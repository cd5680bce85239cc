import { useEffect } from "react";
import { afterNextPaint } from "../after-paint";
import { whenFirstUsed } from "../first-use";

// Without idle callbacks (some engines), a pause long after the first paint stands in.
const fallbackDelayMs = 1500;

/** Calls `work` when the page is idle after its next paint; hands back what calls it off. */
function whenIdle(work: () => void): () => void {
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

export interface WhenIdleOptions {
  /**
   * Waits, besides, until someone uses the page (see `whenFirstUsed`), and then only for the
   * page's next paint, since what they do next may need it soon: for work that readies a step
   * of theirs and holds memory from then on, which a window left alone spares.
   */
  afterFirstUse?: boolean;
}

/**
 * Runs `work` once, when the page is idle after its first paint; not at all if the component
 * goes away first. For work nobody waits on yet (fetching code a later step needs). Pass a
 * function that stays the same: a new one is a new wish, run again when idle.
 */
export function useWhenIdle(work: () => void, { afterFirstUse = false }: WhenIdleOptions = {}) {
  useEffect(() => {
    if (!afterFirstUse) return whenIdle(work);
    let stop = whenIdle(() => {
      stop = whenFirstUsed(() => {
        stop = afterNextPaint(work);
      });
    });
    return () => stop();
  }, [work, afterFirstUse]);
}

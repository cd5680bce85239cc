import { useLayoutEffect, type RefObject } from "react";

/**
 * How long an opened element waits for the window to grow and hold the page before it counts
 * as drawn whole anyway: for a window the host could not make larger.
 */
export const windowGrowthLimitMs = 5000;

/**
 * Calls `done` once an element that has just been told to open is drawn whole: when the
 * transitions its opening started have ended (their `transitionend`, or `transitioncancel`
 * for one cut short), or, where none runs (no duration, reduced motion, already open), at its
 * first drawn frame; and then once the window holds the whole page, since the window grows
 * to hold what opened only when the host has resized it, a while after the page asked on a
 * busy machine.
 */
export function useFullyShown(
  ref: RefObject<HTMLElement | null>,
  opening: boolean,
  done: () => void,
): void {
  // In a layout effect, so the element's new style is read in the same task that gave it:
  // the transitions it starts are all running by then, and none has ended yet.
  useLayoutEffect(() => {
    const element = ref.current;
    if (!opening || !element) return;
    // Reading them brings the element's style up to date, which starts its transitions.
    const running = new Set(
      (element.getAnimations?.() ?? []).flatMap((animation) =>
        "transitionProperty" in animation ? [(animation as CSSTransition).transitionProperty] : [],
      ),
    );
    if (running.size === 0) return whenWindowHoldsPage(done, "at the next frame");
    let stopHolding = () => {};
    const onEnd = (event: TransitionEvent) => {
      if (event.target !== element || !running.delete(event.propertyName)) return;
      if (running.size === 0) stopHolding = whenWindowHoldsPage(done, "now");
    };
    element.addEventListener("transitionend", onEnd);
    element.addEventListener("transitioncancel", onEnd);
    return () => {
      element.removeEventListener("transitionend", onEnd);
      element.removeEventListener("transitioncancel", onEnd);
      stopHolding();
    };
  }, [ref, opening, done]);
}

/**
 * Calls `then` once the window holds the whole page: `now` (or at the next frame) when it
 * already does, else at the first frame after the host has grown it; a stop.
 */
function whenWindowHoldsPage(then: () => void, when: "now" | "at the next frame"): () => void {
  let frame = 0;
  const holds = () => document.documentElement.scrollHeight <= window.innerHeight;
  const onResize = () => {
    if (!holds()) return;
    stop();
    frame = requestAnimationFrame(then);
  };
  const limit = setTimeout(() => {
    stop();
    then();
  }, windowGrowthLimitMs);
  function stop() {
    window.removeEventListener("resize", onResize);
    clearTimeout(limit);
  }
  if (holds()) {
    stop();
    if (when === "now") then();
    else frame = requestAnimationFrame(then);
  } else {
    window.addEventListener("resize", onResize);
  }
  return () => {
    stop();
    cancelAnimationFrame(frame);
  };
}

import { useLayoutEffect, type RefObject } from "react";

/**
 * Calls `done` once an element that has just been told to open is drawn whole: when the
 * transitions its opening started have ended (their `transitionend`, or `transitioncancel`
 * for one cut short), or, where none runs (no duration, reduced motion, already open), at its
 * first drawn frame.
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
    if (running.size === 0) {
      const frame = requestAnimationFrame(() => done());
      return () => cancelAnimationFrame(frame);
    }
    const onEnd = (event: TransitionEvent) => {
      if (event.target !== element) return;
      running.delete(event.propertyName);
      if (running.size === 0) done();
    };
    element.addEventListener("transitionend", onEnd);
    element.addEventListener("transitioncancel", onEnd);
    return () => {
      element.removeEventListener("transitionend", onEnd);
      element.removeEventListener("transitioncancel", onEnd);
    };
  }, [ref, opening, done]);
}

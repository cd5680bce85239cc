import { useEffect, type RefObject } from "react";
import { createWindowFitter, deferShrinking, type FrameClock } from "./window-fit";
import { resizeWindow } from "./window-actions";

// The frame after next: by its start the page's drawing of the frame in between has been
// handed to the host.
const pageFrames: FrameClock = (run) => {
  let frame = requestAnimationFrame(() => {
    frame = requestAnimationFrame(run);
  });
  return () => cancelAnimationFrame(frame);
};

/**
 * Keeps the window exactly as large as the card plus its margin, from `active` on, while the
 * window shows. The host keeps the window between presses, makes the first one ahead of them
 * and shows it at its starting size: the card's own size is asked for each time it shows, and
 * never while it is hidden, when nothing may be asked of the host.
 */
export function useWindowFit(card: RefObject<HTMLElement | null>, active: boolean): void {
  useEffect(() => {
    const element = card.current;
    if (!active || !element) return;
    let resizes = deferShrinking(resizeWindow, pageFrames);
    let fit = createWindowFitter(resizes.send);
    const measure = () => {
      if (document.visibilityState !== "visible") return;
      const { width, height } = element.getBoundingClientRect();
      fit(width, height);
    };
    const onVisibilityChange = () => {
      if (document.visibilityState !== "visible") return;
      resizes.cancel();
      resizes = deferShrinking(resizeWindow, pageFrames);
      fit = createWindowFitter(resizes.send);
      measure();
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    document.addEventListener("visibilitychange", onVisibilityChange);
    return () => {
      observer.disconnect();
      resizes.cancel();
      document.removeEventListener("visibilitychange", onVisibilityChange);
    };
  }, [card, active]);
}

import { useEffect, type RefObject } from "react";
import { createWindowFitter } from "./window-fit";
import { resizeWindow } from "./window-actions";

/**
 * Keeps the window exactly as large as the card plus its margin, from `active` on. The host
 * keeps the window between presses and shows it again at its starting size: the card's own
 * size is then asked for anew, as it is not something that changed.
 */
export function useWindowFit(card: RefObject<HTMLElement | null>, active: boolean): void {
  useEffect(() => {
    const element = card.current;
    if (!active || !element) return;
    let fit = createWindowFitter(resizeWindow);
    const measure = () => {
      const { width, height } = element.getBoundingClientRect();
      fit(width, height);
    };
    const onVisibilityChange = () => {
      if (document.visibilityState !== "visible") return;
      fit = createWindowFitter(resizeWindow);
      measure();
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    document.addEventListener("visibilitychange", onVisibilityChange);
    return () => {
      observer.disconnect();
      document.removeEventListener("visibilitychange", onVisibilityChange);
    };
  }, [card, active]);
}

import { useEffect, type RefObject } from "react";
import { createWindowFitter } from "./window-fit";
import { resizeWindow } from "./window-actions";

/** Keeps the window exactly as large as the card plus its margin, from `active` on. */
export function useWindowFit(card: RefObject<HTMLElement | null>, active: boolean): void {
  useEffect(() => {
    const element = card.current;
    if (!active || !element) return;
    const fit = createWindowFitter(resizeWindow);
    const measure = () => {
      const { width, height } = element.getBoundingClientRect();
      fit(width, height);
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [card, active]);
}

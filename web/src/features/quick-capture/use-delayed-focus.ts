import { useEffect, type RefObject } from "react";

export const focusDelayMs = 100;

/**
 * Focuses the input a moment after the page shows, once the new window itself has focus. A
 * window kept from an earlier showing gets the focus back later: the input takes it then,
 * unless the user has put it elsewhere.
 */
export function useDelayedFocus(input: RefObject<HTMLInputElement | null>, active: boolean): void {
  useEffect(() => {
    if (!active) return;
    const timer = setTimeout(() => input.current?.focus(), focusDelayMs);
    const onWindowFocus = () => {
      const focused = document.activeElement;
      if (!focused || focused === document.body || focused === input.current) {
        input.current?.blur();
        input.current?.focus();
      }
    };
    window.addEventListener("focus", onWindowFocus);
    return () => {
      clearTimeout(timer);
      window.removeEventListener("focus", onWindowFocus);
    };
  }, [input, active]);
}

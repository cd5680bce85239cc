import { useEffect, type RefObject } from "react";

export const focusDelayMs = 100;

/**
 * Focuses the input a moment after the page shows, once the new window itself has focus. The
 * host keeps the window between presses and loads its page while hidden, so the window may get
 * the focus only later: the input takes it then, unless the user has put it elsewhere.
 */
export function useDelayedFocus(input: RefObject<HTMLInputElement | null>, active: boolean): void {
  useEffect(() => {
    if (!active) return;
    const timer = setTimeout(() => input.current?.focus(), focusDelayMs);
    const onWindowFocus = () => {
      const focused = document.activeElement;
      if (focused && focused !== document.body && focused !== input.current) return;
      // Focusing the element that already holds the focus does nothing: blurring first makes
      // the engine place the caret and route the keys to it in the newly focused window.
      input.current?.blur();
      input.current?.focus();
    };
    window.addEventListener("focus", onWindowFocus);
    return () => {
      clearTimeout(timer);
      window.removeEventListener("focus", onWindowFocus);
    };
  }, [input, active]);
}

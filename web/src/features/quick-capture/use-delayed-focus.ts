import { useEffect, type RefObject } from "react";

export const focusDelayMs = 100;

/** Focuses the input a moment after the page shows, once the new window itself has focus. */
export function useDelayedFocus(input: RefObject<HTMLInputElement | null>, active: boolean): void {
  useEffect(() => {
    if (!active) return;
    const timer = setTimeout(() => input.current?.focus(), focusDelayMs);
    return () => clearTimeout(timer);
  }, [input, active]);
}

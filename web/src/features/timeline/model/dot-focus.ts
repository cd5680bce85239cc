import type { ShownDot } from "./shown-dots";

type FocusableDot = Pick<ShownDot, "displayPosition" | "index">;

/** The shown dots in time order, the order in which the keyboard walks them. */
export function dotsInTimeOrder<T extends FocusableDot>(dots: readonly T[]): T[] {
  return [...dots].sort((a, b) => a.displayPosition - b.displayPosition);
}

/**
 * The item the keyboard focus moves to, one step from the `current` item in time order. Dots
 * are rebuilt on every window change, so the focus is held by item index, not by dot. With no
 * focused dot in view, Right starts at the earliest and Left at the latest; the ends hold.
 */
export function steppedFocus(
  dotsByTime: readonly FocusableDot[],
  current: number | null,
  direction: 1 | -1,
): number | null {
  if (dotsByTime.length === 0) return null;
  const index = dotsByTime.findIndex((dot) => dot.index === current);
  if (index === -1) {
    return (direction === 1 ? dotsByTime[0] : dotsByTime[dotsByTime.length - 1])!.index;
  }
  const next = Math.min(dotsByTime.length - 1, Math.max(0, index + direction));
  return dotsByTime[next]!.index;
}

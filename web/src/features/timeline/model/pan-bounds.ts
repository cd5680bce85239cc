import { REFERENCE_START_MS } from "./constants";
import { positionOf, type TimeRange } from "./time-range";

/** The span of the stored history, when the page knows it. */
export interface FullTimelineRange {
  start: Date;
  end: Date;
}

/** The positions between which the window may move. */
export interface PanBounds {
  minPosition: number;
  maxPosition: number;
}

/**
 * From the reference start (or anything older) to now (or anything newer), so the user can pan
 * over the whole history even when the results cover a short time.
 */
export function panBounds(
  range: TimeRange | null,
  full: FullTimelineRange | null | undefined,
  now: number,
): PanBounds {
  if (!range) return { minPosition: 0, maxPosition: 100 };
  let lo = Math.min(range.minTime, REFERENCE_START_MS);
  let hi = Math.max(range.maxTime, now);
  const fullStart = full?.start.getTime();
  const fullEnd = full?.end.getTime();
  if (fullStart !== undefined && Number.isFinite(fullStart)) lo = Math.min(lo, fullStart);
  if (fullEnd !== undefined && Number.isFinite(fullEnd)) hi = Math.max(hi, fullEnd);
  return { minPosition: positionOf(lo, range), maxPosition: positionOf(hi, range) };
}

/** A centre that keeps a window of `windowWidth` inside the bounds, or their middle when none can. */
export function clampCenter(center: number, windowWidth: number, bounds: PanBounds): number {
  const lower = bounds.minPosition + windowWidth / 2;
  const upper = bounds.maxPosition - windowWidth / 2;
  if (lower < upper) return Math.min(upper, Math.max(lower, center));
  return (bounds.minPosition + bounds.maxPosition) / 2;
}

import { AUTO_START_ZOOM } from "./constants";
import { positionOf, type TimeRange } from "./time-range";

/** The room the starting window leaves on each side, as a share of what it shows of the data. */
const STARTING_ROOM = (1 / AUTO_START_ZOOM - 1) / 2;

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
 * The widest window: everything there is to see (the results, the stored history when known,
 * and the axis itself) with the starting window's room on both sides, so zooming fully out
 * over results that are all the history shows just what the starting window shows.
 */
export function panBounds(
  range: TimeRange | null,
  full: FullTimelineRange | null | undefined,
): PanBounds {
  if (!range) return { minPosition: 0, maxPosition: 100 };
  let lo = Math.min(range.minTime, range.origin);
  let hi = Math.max(range.maxTime, range.origin + range.duration);
  const fullStart = full?.start.getTime();
  const fullEnd = full?.end.getTime();
  if (fullStart !== undefined && Number.isFinite(fullStart)) lo = Math.min(lo, fullStart);
  if (fullEnd !== undefined && Number.isFinite(fullEnd)) hi = Math.max(hi, fullEnd);
  const room = (hi - lo) * STARTING_ROOM;
  return { minPosition: positionOf(lo - room, range), maxPosition: positionOf(hi + room, range) };
}

/** A centre that keeps a window of `windowWidth` inside the bounds, or their middle when none can. */
export function clampCenter(center: number, windowWidth: number, bounds: PanBounds): number {
  const lower = bounds.minPosition + windowWidth / 2;
  const upper = bounds.maxPosition - windowWidth / 2;
  if (lower < upper) return Math.min(upper, Math.max(lower, center));
  return (bounds.minPosition + bounds.maxPosition) / 2;
}

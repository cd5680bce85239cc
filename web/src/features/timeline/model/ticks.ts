import { DAY_MS, HOUR_MS } from "./constants";
import { rowForDuration } from "./duration-rows";
import { instantAt, positionOf, type TimeRange, type TimelineWindow } from "./time-range";

export interface Tick {
  /** Percent across the track. */
  position: number;
  type: "major" | "minor";
  /** Milliseconds since the epoch; majors only. */
  time?: number;
}

export interface TickIntervals {
  major: number;
  minor: number;
}

const MINUTE_MS = 60_000;

const INTERVAL_ROWS: readonly (TickIntervals & { below: number })[] = [
  { below: 2 * HOUR_MS, major: 15 * MINUTE_MS, minor: 5 * MINUTE_MS },
  { below: 12 * HOUR_MS, major: HOUR_MS, minor: 15 * MINUTE_MS },
  { below: 3 * DAY_MS, major: 6 * HOUR_MS, minor: HOUR_MS },
  { below: 14 * DAY_MS, major: DAY_MS, minor: 6 * HOUR_MS },
  { below: 60 * DAY_MS, major: 7 * DAY_MS, minor: DAY_MS },
  { below: 365 * DAY_MS, major: 30 * DAY_MS, minor: 7 * DAY_MS },
  { below: Infinity, major: 365 * DAY_MS, minor: 30 * DAY_MS },
];

export function tickIntervals(visibleMs: number): TickIntervals {
  const { major, minor } = rowForDuration(INTERVAL_ROWS, visibleMs);
  return { major, minor };
}

/** The time span on screen: the instants at the window's two edges. */
export function windowSpan(range: TimeRange, window: TimelineWindow) {
  const start = instantAt(window.windowStart, range);
  const end = instantAt(window.windowEnd, range);
  return { start, end, visibleMs: end - start };
}

/**
 * Tick marks on whole multiples of the intervals counted from the epoch in UTC: days begin at
 * UTC midnight, and the longer steps fall on no calendar week, month or year boundary.
 */
export function axisTicks(range: TimeRange, window: TimelineWindow): Tick[] {
  const { start, end, visibleMs } = windowSpan(range, window);
  const { major, minor } = tickIntervals(visibleMs);
  const ticks: Tick[] = [];
  const place = (time: number) => {
    const position = positionOf(time, range);
    if (position < window.windowStart || position > window.windowEnd) return null;
    return ((position - window.windowStart) / window.windowWidth) * 100;
  };
  for (let time = Math.floor(start / major) * major; time <= end; time += major) {
    const position = place(time);
    if (position !== null) ticks.push({ position, type: "major", time });
  }
  for (let time = Math.floor(start / minor) * minor; time <= end; time += minor) {
    if (time % major === 0) continue;
    const position = place(time);
    if (position !== null) ticks.push({ position, type: "minor" });
  }
  return ticks;
}

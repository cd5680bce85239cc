import type { Snapshot } from "../../../client";

import { DAY_MS, HOUR_MS } from "./constants";

/** The span of the snapshots and of the axis laid over them, in milliseconds since the epoch. */
export interface TimeRange {
  /** The earliest and the latest snapshot. */
  minTime: number;
  maxTime: number;
  /** The instant at position 0: `minTime`, unless the axis had to be widened around the data. */
  origin: number;
  /** The time from position 0 to position 100: the data's span, or the shortest axis. */
  duration: number;
}

/**
 * The shortest stretch of time the axis stands for: a day around one instant, an hour around
 * a short span. Any less and the window would read "0 minutes", carry no tick and put a lone
 * dot at its edge.
 */
export const MIN_AXIS_SPAN_MS = { oneInstant: DAY_MS, shortSpan: HOUR_MS } as const;

/** The part of the axis on screen, in position units (0 = `origin`, 100 = `origin` + `duration`). */
export interface TimelineWindow {
  windowWidth: number;
  windowStart: number;
  windowEnd: number;
}

/**
 * The instant of a snapshot, or null when it has none. A timestamp the date parser cannot read
 * counts as none: one unreadable date would otherwise turn the whole axis into NaN.
 */
export function snapshotInstant(snapshot: Snapshot): number | null {
  const { timestamp } = snapshot;
  if (typeof timestamp !== "string" || timestamp === "") return null;
  const instant = Date.parse(timestamp);
  return Number.isFinite(instant) ? instant : null;
}

export function timeRangeOf(instants: Iterable<number>): TimeRange | null {
  let minTime = Infinity;
  let maxTime = -Infinity;
  for (const instant of instants) {
    if (instant < minTime) minTime = instant;
    if (instant > maxTime) maxTime = instant;
  }
  if (minTime === Infinity) return null;
  const span = maxTime - minTime;
  const shortest = span === 0 ? MIN_AXIS_SPAN_MS.oneInstant : MIN_AXIS_SPAN_MS.shortSpan;
  if (span >= shortest) return { minTime, maxTime, origin: minTime, duration: span };
  // Centred on the data, so the starting window puts it in the middle.
  return { minTime, maxTime, origin: minTime - (shortest - span) / 2, duration: shortest };
}

export function positionOf(instant: number, range: TimeRange): number {
  return ((instant - range.origin) / range.duration) * 100;
}

export function instantAt(position: number, range: TimeRange): number {
  return range.origin + (position / 100) * range.duration;
}

export function windowOf(zoom: number, viewCenter: number): TimelineWindow {
  const windowWidth = 100 / zoom;
  return {
    windowWidth,
    windowStart: viewCenter - windowWidth / 2,
    windowEnd: viewCenter + windowWidth / 2,
  };
}

export function visibleDurationMs(range: TimeRange, windowWidth: number): number {
  return (range.duration * windowWidth) / 100;
}

/** Where a position falls across the track, in percent of its width. */
export function displayPositionOf(position: number, window: TimelineWindow): number {
  return ((position - window.windowStart) / window.windowWidth) * 100;
}

import type { Snapshot } from "../../../client";

/** The span of the snapshots on the axis, in milliseconds since the epoch. */
export interface TimeRange {
  minTime: number;
  maxTime: number;
  /** `maxTime` − `minTime`, or 1 when they are equal, so positions never divide by zero. */
  duration: number;
}

/** The part of the axis on screen, in position units (0 = `minTime`, 100 = `maxTime`). */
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
  return { minTime, maxTime, duration: maxTime - minTime || 1 };
}

export function positionOf(instant: number, range: TimeRange): number {
  return ((instant - range.minTime) / range.duration) * 100;
}

export function instantAt(position: number, range: TimeRange): number {
  return range.minTime + (position / 100) * range.duration;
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

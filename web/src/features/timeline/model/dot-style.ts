import { HOUR_MS, REFERENCE_START_MS, TIMELINE_CONSTANTS } from "./constants";
import { visibleDurationMs, type TimeRange } from "./time-range";

const { BASE_SIZE, SIMILARITY_BOOST, OPACITY } = TIMELINE_CONSTANTS;

/**
 * The diameter of the lowest-scored dot in view: largest while at most an hour is in view,
 * shrinking linearly to the smallest when the view covers every hour since the reference start.
 */
export function baseSize(range: TimeRange | null, windowWidth: number, now: number): number {
  if (!range) return BASE_SIZE.MAX;
  const hoursSinceReference = (now - REFERENCE_START_MS) / HOUR_MS;
  // A clock set before the reference start's first hour leaves no span to shrink over.
  if (!(hoursSinceReference > 1)) return BASE_SIZE.MAX;
  const visibleHours = visibleDurationMs(range, windowWidth) / HOUR_MS;
  const r = Math.max(1, Math.min(hoursSinceReference, visibleHours));
  return BASE_SIZE.MAX - ((r - 1) / (hoursSinceReference - 1)) * (BASE_SIZE.MAX - BASE_SIZE.MIN);
}

export function dotSize(base: number, normalizedSimilarity: number): number {
  return base + normalizedSimilarity ** SIMILARITY_BOOST.EXPONENT * SIMILARITY_BOOST.MAX_BOOST;
}

export function dotOpacity(normalizedSimilarity: number): number {
  return OPACITY.MIN + normalizedSimilarity ** OPACITY.EXPONENT * (OPACITY.MAX - OPACITY.MIN);
}

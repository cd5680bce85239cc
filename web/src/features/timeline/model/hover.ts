import { HOVER_REACH } from "./constants";
import type { ShownDot } from "./shown-dots";

/**
 * The dot that answers a pointer `c` percent across the track: the nearest within reach, the
 * better-scored (earlier in the shown order) on a tie, or null.
 */
export function dotWithinReach<T extends Pick<ShownDot, "displayPosition">>(
  dots: readonly T[],
  c: number,
): T | null {
  let nearest: T | null = null;
  let nearestDistance = Infinity;
  for (const dot of dots) {
    const distance = Math.abs(dot.displayPosition - c);
    if (distance < nearestDistance) {
      nearest = dot;
      nearestDistance = distance;
    }
  }
  return nearestDistance < HOVER_REACH ? nearest : null;
}

/** The pointer's place across the track, in percent; below 0 or above 100 beside it. */
export function percentAcross(clientX: number, trackLeft: number, trackWidth: number): number {
  return trackWidth > 0 ? ((clientX - trackLeft) / trackWidth) * 100 : 50;
}

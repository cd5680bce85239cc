import { MAX_SHOWN_DOTS, NOMINAL_TRACK_PX, TIMELINE_CONSTANTS } from "./constants";
import { dotOpacity, dotSize } from "./dot-style";
import type { TimelineItem } from "./items";
import type { TimelineWindow } from "./time-range";

const { OVERLAP } = TIMELINE_CONSTANTS;

/** An item in view, as drawn. */
export interface ShownDot extends TimelineItem {
  /** Percent across the track. */
  displayPosition: number;
  /** 0 at the lowest score in view, 1 at the highest. */
  normalizedSimilarity: number;
  /** Diameter in px. */
  calculatedSize: number;
  calculatedOpacity: number;
}

/**
 * The item indices by similarity, highest first, equal scores in item order. The items in any
 * window, taken in this order, are in exactly the order a stable sort of that window would give,
 * so it is worked out once per list and no window change sorts anything.
 */
export function similarityOrder(items: readonly TimelineItem[]): Int32Array {
  const order = Int32Array.from(items.keys());
  return order.sort((a, b) => items[b]!.similarity - items[a]!.similarity || a - b);
}

type Placed = Pick<ShownDot, "displayPosition" | "calculatedSize" | "similarity">;

/** The candidate overlaps a kept dot on the nominal track and their scores differ clearly. */
export function hiddenBehind(candidate: Placed, kept: Placed): boolean {
  const distancePx =
    (Math.abs(candidate.displayPosition - kept.displayPosition) / 100) * NOMINAL_TRACK_PX;
  const overlapPx = ((candidate.calculatedSize + kept.calculatedSize) / 2) * OVERLAP.OVERLAP_RATIO;
  if (!(distancePx < overlapPx)) return false;
  const mean = (candidate.similarity + kept.similarity) / 2;
  const difference = mean > 0 ? Math.abs(candidate.similarity - kept.similarity) / mean : 0;
  return difference > OVERLAP.SCORE_PROXIMITY_THRESHOLD;
}

/**
 * The dots to draw, best-scored first. Kept dots only ever join the end of the list, so once 50
 * are kept no later candidate can change the first 50, and the walk stops there.
 */
export function shownDots(
  items: readonly TimelineItem[],
  order: Int32Array,
  window: TimelineWindow,
  base: number,
  zoom: number,
): ShownDot[] {
  const { windowStart, windowEnd, windowWidth } = window;
  let lo = Infinity;
  let hi = -Infinity;
  for (const item of items) {
    if (item.position < windowStart || item.position > windowEnd) continue;
    if (item.similarity < lo) lo = item.similarity;
    if (item.similarity > hi) hi = item.similarity;
  }
  if (lo === Infinity) return [];
  // Scores that do not differ (a lone dot above all) are none of them weaker than the others:
  // each is drawn at full strength, not as the faintest dot there could be.
  const span = hi - lo;
  const relative = (similarity: number) => (span > 0 ? (similarity - lo) / span : 1);
  const thinning = zoom < OVERLAP.ALWAYS_SHOW_ZOOM_THRESHOLD;

  const kept: ShownDot[] = [];
  for (let i = 0; i < order.length && kept.length < MAX_SHOWN_DOTS; i++) {
    const item = items[order[i]!]!;
    if (item.position < windowStart || item.position > windowEnd) continue;
    const normalizedSimilarity = relative(item.similarity);
    const placed: Placed = {
      displayPosition: ((item.position - windowStart) / windowWidth) * 100,
      calculatedSize: dotSize(base, normalizedSimilarity),
      similarity: item.similarity,
    };
    if (thinning && kept.some((k) => hiddenBehind(placed, k))) continue;
    // Only kept dots become full records: a crowded window examines many more candidates.
    kept.push({
      ...item,
      ...placed,
      normalizedSimilarity,
      calculatedOpacity: dotOpacity(normalizedSimilarity),
    });
  }
  return kept;
}

import type { RangeQuery, Snapshot } from "../../client";

const dayMs = 86_400_000;

export const recentWindowMs = 7 * dayMs;
export const highlightsWindowMs = 30 * dayMs;

/** How many of each answer the page keeps, and how many highlights it shows. */
export const recentKept = 5;
export const highlightsKept = 10;
export const highlightsShown = 3;
export const bulletsShown = 3;

/** The window ending at `now`, as ISO 8601 UTC texts with milliseconds. */
function window(now: number, lengthMs: number): Pick<RangeQuery, "start_date" | "end_date"> {
  return {
    start_date: new Date(now - lengthMs).toISOString(),
    end_date: new Date(now).toISOString(),
  };
}

/** The last seven days, with screenshots for the thumbnails. */
export function recentQuery(now: number): RangeQuery {
  return { ...window(now, recentWindowMs), k: 10, include_image: true, include_stats: false };
}

/** The last thirty days; highlights draw no pictures. */
export function highlightsQuery(now: number): RangeQuery {
  return { ...window(now, highlightsWindowMs), k: 20, include_image: false, include_stats: false };
}

/** A snapshot's instant for ordering: no timestamp, or one that does not parse, counts as 0. */
function sortTime(snapshot: Snapshot): number {
  const time = snapshot.timestamp ? Date.parse(snapshot.timestamp) : 0;
  return Number.isNaN(time) ? 0 : time;
}

/** Newest first, equal times in the service's order (the sort is stable), the first five. */
export function newestRecent(snapshots: readonly Snapshot[]): Snapshot[] {
  return [...snapshots].sort((a, b) => sortTime(b) - sortTime(a)).slice(0, recentKept);
}

/** The service's order is the highlights' order. */
export function keptHighlights(snapshots: readonly Snapshot[]): Snapshot[] {
  return snapshots.slice(0, highlightsKept);
}

export function shownHighlights(highlights: readonly Snapshot[]): Snapshot[] {
  return highlights.slice(0, highlightsShown);
}

export function shownBullets(snapshot: Snapshot): string[] {
  return (snapshot.bullets ?? []).slice(0, bulletsShown);
}

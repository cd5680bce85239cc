import { isRecord } from "./json";
import type { SearchResponse, Snapshot, SnapshotList, SnapshotStats } from "./records";

/** The hit fields a `Snapshot` keeps under their own names; the image path becomes `image_url`. */
const carriedFields = [
  "memory_id",
  "snapshot_id",
  "episode_id",
  "timestamp",
  "captured_at",
  "title",
  "summary",
  "bullets",
  "tags",
  "entities",
  "window_title",
  "url",
  "similarity",
  "vector_score",
  "bm25_score",
  "app",
] as const;

/** A search answer as the list views take it: one `Snapshot` per hit, in order. */
export function snapshotListFromSearch(
  answer: SearchResponse,
): SnapshotList & { stats: SnapshotStats } {
  const results: unknown = isRecord(answer) ? answer.results : undefined;
  if (!Array.isArray(results)) throw new TypeError("The search answer has no results list");
  return {
    snapshots: results.map(snapshotFromHit),
    stats: { total_snapshots: answer.total },
  };
}

function snapshotFromHit(hit: unknown): Snapshot {
  const source = isRecord(hit) ? hit : {};
  const snapshot: Record<string, unknown> = {};
  for (const field of carriedFields) {
    if (source[field] !== undefined) snapshot[field] = source[field];
  }
  if (source.image_path !== undefined) snapshot.image_url = source.image_path;
  return snapshot as Snapshot;
}

/** A date-time option as the search endpoint's milliseconds since the epoch. */
export function epochMilliseconds(dateTime: string): number {
  const instant = Date.parse(dateTime);
  if (Number.isNaN(instant)) throw new RangeError(`Not a date-time: "${dateTime}"`);
  return instant;
}

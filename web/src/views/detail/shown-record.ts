import type { DetailViewData, SearchResult, SnapshotDetail } from "../../client";
import { text } from "./record-fields";

/**
 * What the heading and the detail blocks draw from: the loaded snapshot once there is one (even
 * where it lacks a field the item has), else the item the view was opened with.
 */
export function shownRecord(
  data: DetailViewData | null,
  item: SearchResult,
): SnapshotDetail | SearchResult {
  return data?.snapshot ?? item;
}

/** The title "View All" hands over with the list. */
export function similarSourceTitle(record: SnapshotDetail | SearchResult): string {
  return text(record.title) ?? "Memory";
}

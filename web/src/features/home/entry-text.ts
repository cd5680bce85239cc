import type { Snapshot } from "../../client";
import { parseTimestamp, usClockTime, usMonthDay } from "../../lib/us-dates";

const untitled = "Untitled Memory";

/** The title, else the summary's first line, else "Untitled Memory". */
export function entryTitle(snapshot: Snapshot): string {
  if (snapshot.title) return snapshot.title;
  const firstLine = snapshot.summary?.split(/\r\n|\r|\n/, 1)[0];
  return firstLine || untitled;
}

/** The thumbnail's alternative text. */
export function thumbnailAlt(snapshot: Snapshot): string {
  return snapshot.title || "Memory";
}

/** "Jan 5, 3:07 PM" in local time; empty without a timestamp. */
export function entryDate(timestamp: string | undefined): string {
  const date = parseTimestamp(timestamp);
  return date ? `${usMonthDay(date)}, ${usClockTime(date)}` : "";
}

/** "Jan 5" in local time (the view sets it in capitals); empty without a timestamp. */
export function highlightDate(timestamp: string | undefined): string {
  const date = parseTimestamp(timestamp);
  return date ? usMonthDay(date) : "";
}

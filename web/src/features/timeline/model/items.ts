import type { Snapshot } from "../../../client";
import { positionOf, snapshotInstant, timeRangeOf, type TimeRange } from "./time-range";

/** One dot's worth of a snapshot, before the window decides whether and how it is drawn. */
export interface TimelineItem {
  /** The local date and time in the platform's default form. */
  date: string;
  position: number;
  /** 0.5 when the snapshot has none (0 stays 0). */
  similarity: number;
  title: string;
  description: string;
  snapshot: Snapshot;
  /** Milliseconds since the epoch. */
  time: number;
  /** The item's place in the list of items: its key among the dots. */
  index: number;
}

export interface TimelineData {
  range: TimeRange;
  items: TimelineItem[];
}

const TITLE_LENGTH = 60;
const DESCRIPTION_FALLBACK_LENGTH = 150;

const defaultDateTime = new Intl.DateTimeFormat("en-US", {
  year: "numeric",
  month: "numeric",
  day: "numeric",
  hour: "numeric",
  minute: "2-digit",
  second: "2-digit",
});

/** The platform's default en-US date and time, as in "1/5/2025, 3:07:00 PM". */
export function formatDateTime(instant: number): string {
  return defaultDateTime.format(instant);
}

export function timelineSimilarity(snapshot: Snapshot): number {
  const { similarity } = snapshot;
  return typeof similarity === "number" && Number.isFinite(similarity) ? similarity : 0.5;
}

/** The hover card's title and text from a snapshot's summary. */
export function hoverTexts(summary: unknown): { title: string; description: string } {
  const text = typeof summary === "string" && summary !== "" ? summary : "Snapshot";
  const [first = "", ...rest] = text.split("\n");
  const title = first.length > TITLE_LENGTH ? first.slice(0, TITLE_LENGTH) + "..." : first;
  const description = rest.join("\n").trim() || text.slice(0, DESCRIPTION_FALLBACK_LENGTH);
  return { title, description };
}

/** The time range and the items of a list, or null when no snapshot has a usable timestamp. */
export function timelineData(snapshots: readonly Snapshot[]): TimelineData | null {
  const dated: { snapshot: Snapshot; time: number }[] = [];
  for (const snapshot of snapshots) {
    // The list is the service's JSON as it came: an entry that is not a record is no snapshot.
    if (typeof snapshot !== "object" || snapshot === null) continue;
    const time = snapshotInstant(snapshot);
    if (time !== null) dated.push({ snapshot, time });
  }
  const range = timeRangeOf(dated.map((entry) => entry.time));
  if (!range) return null;
  const items = dated.map(({ snapshot, time }, index) => ({
    date: formatDateTime(time),
    position: positionOf(time, range),
    similarity: timelineSimilarity(snapshot),
    ...hoverTexts(snapshot.summary),
    snapshot,
    time,
    index,
  }));
  return { range, items };
}

import { similarityPercent, type Snapshot } from "../../client";
import { similarityOf } from "./card-order";

export { parseTimestamp } from "../../lib/us-dates";

export type CardKind = "Episode" | "Snapshot" | "Memory";

/** A snapshot that belongs to an episode shows as the episode. */
export function cardKind(memory: Pick<Snapshot, "episode_id" | "snapshot_id">): CardKind {
  if (memory.episode_id) return "Episode";
  if (memory.snapshot_id) return "Snapshot";
  return "Memory";
}

const minute = 60_000;
const hour = 60 * minute;
const day = 24 * hour;

// Some ICU versions put a narrow no-break space before "AM"/"PM"; one plain space reads the
// same and keeps the text alike in every engine.
const plainSpaces = (text: string) => text.replace(/[\u202f\u00a0]/g, " ");

/** "Just now", "5m ago", "3h ago", "2d ago", then "Mar 5" or "Mar 5, 2024". */
export function relativeTime(date: Date, now: Date): string {
  const elapsed = now.getTime() - date.getTime();
  if (Math.floor(elapsed / minute) < 1) return "Just now";
  if (Math.floor(elapsed / hour) < 1) return `${Math.floor(elapsed / minute)}m ago`;
  if (Math.floor(elapsed / day) < 1) return `${Math.floor(elapsed / hour)}h ago`;
  if (Math.floor(elapsed / day) < 7) return `${Math.floor(elapsed / day)}d ago`;
  return plainSpaces(
    date.toLocaleDateString("en-US", {
      month: "short",
      day: "numeric",
      year: date.getFullYear() === now.getFullYear() ? undefined : "numeric",
    }),
  );
}

/** "Tue, Mar 5, 3:07 PM", in local time. */
export function fullDate(date: Date): string {
  return plainSpaces(
    date.toLocaleString("en-US", {
      weekday: "short",
      month: "short",
      day: "numeric",
      hour: "numeric",
      minute: "2-digit",
      hour12: true,
    }),
  );
}

export const summaryLimit = 200;

/** The card's summary: its first 200 UTF-16 code units, and "..." when it ran longer. */
export function cardSummary(summary: string): string {
  return summary.length > summaryLimit ? summary.slice(0, summaryLimit) + "..." : summary;
}

/** The match line's number and the bar's fill, or null when the memory has no similarity. */
export function matchOf(memory: Snapshot): { percent: string; fill: number } | null {
  const similarity = similarityOf(memory);
  if (similarity === undefined) return null;
  return { percent: similarityPercent(similarity), fill: Math.min(Math.max(similarity, 0), 1) };
}

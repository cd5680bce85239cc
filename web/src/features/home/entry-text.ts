import type { Snapshot } from "../../client";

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

const entryDateFormat = new Intl.DateTimeFormat("en-US", {
  month: "short",
  day: "numeric",
  hour: "numeric",
  minute: "2-digit",
  hour12: true,
});

const highlightDateFormat = new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric" });

// Engines differ in which space they put before "PM" (newer ones a narrow no-break space);
// one plain space reads the same everywhere.
function formatted(format: Intl.DateTimeFormat, timestamp: string | undefined): string {
  if (!timestamp) return "";
  const time = Date.parse(timestamp);
  if (Number.isNaN(time)) return "";
  return format.format(time).replace(/[\u202f\u00a0]/g, " ");
}

/** "Jan 5, 3:07 PM" in local time; empty without a timestamp. */
export function entryDate(timestamp: string | undefined): string {
  return formatted(entryDateFormat, timestamp);
}

/** "Jan 5" in local time (the view sets it in capitals); empty without a timestamp. */
export function highlightDate(timestamp: string | undefined): string {
  return formatted(highlightDateFormat, timestamp);
}

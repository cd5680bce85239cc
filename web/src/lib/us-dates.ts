// Short US English dates in the user's local time, written out by hand: Intl's date formats are
// built from the engine's locale data, which the page then holds for as long as it lives, and
// the home page, where the program idles, would hold it (about a megabyte) for two fixed ones.

const shortMonths = [
  "Jan",
  "Feb",
  "Mar",
  "Apr",
  "May",
  "Jun",
  "Jul",
  "Aug",
  "Sep",
  "Oct",
  "Nov",
  "Dec",
] as const;

/** A parsed timestamp, or null when there is none or it does not parse. */
export function parseTimestamp(timestamp: unknown): Date | null {
  if (typeof timestamp !== "string" || timestamp === "") return null;
  const date = new Date(timestamp);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** "Jan 5". */
export function usMonthDay(date: Date): string {
  return `${shortMonths[date.getMonth()]} ${date.getDate()}`;
}

/** "3:07 PM", "12:00 AM": a twelve-hour clock, the minutes in two digits, one plain space. */
export function usClockTime(date: Date): string {
  const hours = date.getHours();
  const minutes = String(date.getMinutes()).padStart(2, "0");
  return `${hours % 12 || 12}:${minutes} ${hours < 12 ? "AM" : "PM"}`;
}

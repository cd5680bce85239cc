// How the detail view writes its dates: US English, in the user's local time.

function instant(timestamp: string): Date | null {
  const date = new Date(timestamp);
  return Number.isNaN(date.getTime()) ? null : date;
}

const longDate = new Intl.DateTimeFormat("en-US", {
  weekday: "long",
  month: "long",
  day: "numeric",
  year: "numeric",
  hour: "numeric",
  minute: "2-digit",
  hour12: true,
});

const clockTime = new Intl.DateTimeFormat("en-US", {
  hour: "numeric",
  minute: "2-digit",
  hour12: true,
});

/** "Monday, January 15, 2024 at 3:05 PM"; null for a time the date parser cannot read. */
export function detailDate(timestamp: string): string | null {
  const date = instant(timestamp);
  return date && longDate.format(date);
}

/** "3:05 PM"; null for a time the date parser cannot read. */
export function clockTimeOf(timestamp: string): string | null {
  const date = instant(timestamp);
  return date && clockTime.format(date);
}

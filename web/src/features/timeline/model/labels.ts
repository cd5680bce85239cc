import { DAY_MS, HOUR_MS } from "./constants";
import { rowForDuration } from "./duration-rows";
import type { Tick } from "./ticks";

export interface TickLabel {
  label: string;
  /** Percent across the track. */
  position: number;
}

const MAX_UNTHINNED_MAJORS = 8;

const format = (options: Intl.DateTimeFormatOptions) => {
  const formatter = new Intl.DateTimeFormat("en-US", options);
  return (time: number) => formatter.format(time);
};
const hourMinute = format({ hour: "numeric", minute: "2-digit", hour12: true });
const hour = format({ hour: "numeric", hour12: true });
const monthDay = format({ month: "short", day: "numeric" });
const monthYear = format({ month: "short", year: "numeric" });
const year = format({ year: "numeric" });

const LABEL_ROWS: readonly { below: number; label: (time: number) => string }[] = [
  { below: 2 * HOUR_MS, label: hourMinute },
  { below: 12 * HOUR_MS, label: hour },
  { below: 3 * DAY_MS, label: (time) => `${monthDay(time)} • ${hour(time)}` },
  { below: 60 * DAY_MS, label: monthDay },
  { below: 365 * DAY_MS, label: monthYear },
  { below: Infinity, label: year },
];

/** A tick's time in local time, in the form that suits the visible duration. */
export function tickLabelText(time: number, visibleMs: number): string {
  return rowForDuration(LABEL_ROWS, visibleMs).label(time);
}

/** Labels for the major ticks: every other one when more than eight would crowd the row. */
export function tickLabels(ticks: readonly Tick[], visibleMs: number): TickLabel[] {
  const majors = ticks.filter((tick) => tick.type === "major" && tick.time !== undefined);
  const labelled =
    majors.length > MAX_UNTHINNED_MAJORS ? majors.filter((_, index) => index % 2 === 0) : majors;
  return labelled.map((tick) => ({
    label: tickLabelText(tick.time!, visibleMs),
    position: tick.position,
  }));
}

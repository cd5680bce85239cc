import { describe, expect, it } from "vitest";
import { DAY_MS, HOUR_MS } from "./constants";
import { tickLabelText, tickLabels } from "./labels";
import { axisTicks, tickIntervals, type Tick } from "./ticks";
import { timeRangeOf, windowOf, type TimeRange } from "./time-range";
import { windowText } from "./window-text";

const MINUTE_MS = 60_000;
const spaced = (text: string) => text.replace(/\s/g, " ");

describe("tick intervals", () => {
  it.each([
    [2 * HOUR_MS - 1, 15 * MINUTE_MS, 5 * MINUTE_MS],
    [2 * HOUR_MS, HOUR_MS, 15 * MINUTE_MS],
    [12 * HOUR_MS - 1, HOUR_MS, 15 * MINUTE_MS],
    [12 * HOUR_MS, 6 * HOUR_MS, HOUR_MS],
    [3 * DAY_MS, DAY_MS, 6 * HOUR_MS],
    [14 * DAY_MS, 7 * DAY_MS, DAY_MS],
    [60 * DAY_MS - 1, 7 * DAY_MS, DAY_MS],
    [60 * DAY_MS, 30 * DAY_MS, 7 * DAY_MS],
    [365 * DAY_MS, 365 * DAY_MS, 30 * DAY_MS],
    [40 * 365 * DAY_MS, 365 * DAY_MS, 30 * DAY_MS],
  ])("a window of %s ms ticks every %s ms with minors every %s ms", (visible, major, minor) => {
    expect(tickIntervals(visible)).toEqual({ major, minor });
  });
});

describe("axis ticks", () => {
  it("falls on UTC midnights and six-hour steps, skipping minors under majors", () => {
    // A window from 2025-03-03T10:00Z to 2025-03-05T22:00Z (2.5 days: 6-hour majors).
    const start = Date.UTC(2025, 2, 3, 10);
    const range: TimeRange = {
      minTime: start,
      origin: start,
      maxTime: start + 60 * HOUR_MS,
      duration: 60 * HOUR_MS,
    };
    const ticks = axisTicks(range, windowOf(1, 50));
    const majors = ticks
      .filter((t) => t.type === "major")
      .map((t) => new Date(t.time!).toISOString());
    expect(majors[0]).toBe("2025-03-03T12:00:00.000Z");
    expect(majors).toContain("2025-03-04T00:00:00.000Z");
    expect(majors.at(-1)).toBe("2025-03-05T18:00:00.000Z");
    expect(majors).toHaveLength(10);
    const minors = ticks.filter((t) => t.type === "minor");
    expect(minors).toHaveLength(61 - 10);
    expect(minors.every((t) => t.time === undefined)).toBe(true);
    const first = ticks.find((t) => t.type === "major")!;
    expect(first.position).toBeCloseTo((2 / 60) * 100, 8);
  });

  it("counts 7-day steps from the epoch, not from a calendar week", () => {
    const start = Date.UTC(2025, 0, 1);
    const range: TimeRange = {
      minTime: start,
      origin: start,
      maxTime: start + 40 * DAY_MS,
      duration: 40 * DAY_MS,
    };
    const majors = axisTicks(range, windowOf(1, 50)).filter((t) => t.type === "major");
    expect(majors.every((t) => t.time! % (7 * DAY_MS) === 0)).toBe(true);
    expect(new Date(majors[0]!.time!).toISOString()).toBe("2025-01-02T00:00:00.000Z"); // a Thursday
  });

  it("draws a tick on the window's edges", () => {
    const start = Date.UTC(2025, 0, 1, 12);
    const range: TimeRange = {
      minTime: start,
      origin: start,
      maxTime: start + HOUR_MS,
      duration: HOUR_MS,
    };
    const ticks = axisTicks(range, windowOf(1, 50));
    expect(ticks.filter((t) => t.type === "major").map((t) => t.position)).toEqual([
      0, 25, 50, 75, 100,
    ]);
  });

  it("ticks the day around a single snapshot", () => {
    const at = Date.UTC(2025, 0, 1, 12, 15);
    const ticks = axisTicks(timeRangeOf([at])!, windowOf(0.95, 50));
    const majors = ticks.filter((t) => t.type === "major");
    // 25.3 hours in view: 6-hour majors, from 00:00 to the next day's 00:00.
    expect(majors.map((t) => new Date(t.time!).toISOString().slice(11, 16))).toEqual([
      "00:00",
      "06:00",
      "12:00",
      "18:00",
      "00:00",
    ]);
    expect(ticks.filter((t) => t.type === "minor")).toHaveLength(25 - 5);
  });
});

describe("tick labels", () => {
  const majors = (count: number): Tick[] =>
    Array.from({ length: count }, (_, i) => ({
      position: i * 10,
      type: "major",
      time: i * HOUR_MS,
    }));

  it.each([
    [8, [0, 10, 20, 30, 40, 50, 60, 70]],
    [9, [0, 20, 40, 60, 80]],
    [10, [0, 20, 40, 60, 80]],
  ])("labels %s majors at %j", (count, positions) => {
    const minor: Tick = { position: 5, type: "minor" };
    const labels = tickLabels([...majors(count), minor], 24 * HOUR_MS);
    expect(labels.map((label) => label.position)).toEqual(positions);
  });

  const local = new Date(2025, 0, 5, 15, 15).getTime();
  it.each([
    ["just under 2 hours", 2 * HOUR_MS - 1, "3:15 PM"],
    ["2 hours", 2 * HOUR_MS, "3 PM"],
    ["just under 12 hours", 12 * HOUR_MS - 1, "3 PM"],
    ["12 hours", 12 * HOUR_MS, "Jan 5 • 3 PM"],
    ["just under 3 days", 3 * DAY_MS - 1, "Jan 5 • 3 PM"],
    ["3 days", 3 * DAY_MS, "Jan 5"],
    ["just under 60 days", 60 * DAY_MS - 1, "Jan 5"],
    ["60 days", 60 * DAY_MS, "Jan 2025"],
    ["just under 365 days", 365 * DAY_MS - 1, "Jan 2025"],
    ["365 days", 365 * DAY_MS, "2025"],
  ])("a window of %s labels in its form", (_, visible, text) => {
    expect(spaced(tickLabelText(local, visible))).toBe(text);
  });
});

describe("window text", () => {
  it.each([
    [1, "0 minutes"],
    [29_999, "0 minutes"],
    [30_000, "1 minutes"],
    [HOUR_MS - 1, "60 minutes"],
    [HOUR_MS, "1.0 hours"],
    [DAY_MS - 1, "24.0 hours"],
    [DAY_MS, "1.0 days"],
    [3.25 * DAY_MS, "3.3 days"],
    [30 * DAY_MS - 1, "30.0 days"],
    [30 * DAY_MS, "1.0 months"],
    [365 * DAY_MS - 1, "12.2 months"],
    [365 * DAY_MS, "1.0 years"],
    [730 * DAY_MS, "2.0 years"],
  ])("%s ms reads %s", (visible, text) => {
    expect(windowText(visible)).toBe(text);
  });
});

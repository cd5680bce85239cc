import { describe, expect, it } from "vitest";
import type { Snapshot } from "../../../client";
import { AUTO_START_ZOOM, DAY_MS, HOUR_MS, REFERENCE_START_MS } from "./constants";
import { baseSize } from "./dot-style";
import { hoverTexts, timelineData } from "./items";
import { startingZoom } from "./navigation";
import { visibleDurationMs, windowOf } from "./time-range";
import { windowText } from "./window-text";

const at = (iso: string, extra: Partial<Snapshot> = {}): Snapshot => ({ timestamp: iso, ...extra });

describe("time range and items", () => {
  it("places the earliest at 0 and the latest at 100, skipping what has no usable date", () => {
    const data = timelineData([
      at("2025-03-01T12:00:00Z"),
      { summary: "no timestamp" },
      at(""),
      at("not a date"),
      null as unknown as Snapshot,
      "text" as unknown as Snapshot,
      at("2025-03-01T10:00:00Z"),
      at("2025-03-01T11:00:00Z"),
    ])!;
    expect(data.range).toEqual({
      minTime: Date.parse("2025-03-01T10:00:00Z"),
      maxTime: Date.parse("2025-03-01T12:00:00Z"),
      origin: Date.parse("2025-03-01T10:00:00Z"),
      duration: 2 * HOUR_MS,
    });
    expect(data.items.map((item) => item.position)).toEqual([100, 0, 50]);
  });

  it("has no range without a dated snapshot", () => {
    expect(timelineData([])).toBeNull();
    expect(timelineData([{ summary: "x" }, at("")])).toBeNull();
  });

  it.each([
    // One result: a day around it, the dot in the middle, "1.1 days" in view.
    ["one instant", ["2025-06-01T09:30:00Z"], DAY_MS, [50], "1.1 days"],
    [
      "several at one instant",
      ["2025-06-01T09:30:00Z", "2025-06-01T09:30:00Z"],
      DAY_MS,
      [50, 50],
      "1.1 days",
    ],
    // A span under an hour: an hour around it, the data in its middle.
    [
      "ten minutes",
      ["2025-06-01T09:30:00Z", "2025-06-01T09:40:00Z"],
      HOUR_MS,
      [100 * (25 / 60), 100 * (35 / 60)],
      "1.1 hours",
    ],
  ])("widens the axis around %s", (_, times, duration, positions, text) => {
    const data = timelineData(times.map((time) => at(time)))!;
    expect(data.range.minTime).toBe(Date.parse(times[0]!));
    expect(data.range.maxTime).toBe(Date.parse(times.at(-1)!));
    expect(data.range.duration).toBe(duration);
    data.items.forEach((item, i) => expect(item.position).toBeCloseTo(positions[i]!, 8));
    const window = windowOf(startingZoom("auto", data.range), 50);
    expect(windowText(visibleDurationMs(data.range, window.windowWidth))).toBe(text);
  });

  it.each([
    [undefined, 0.5],
    [null, 0.5],
    [0, 0],
    [0.73, 0.73],
    [Number.NaN, 0.5],
  ])("reads similarity %s as %s", (similarity, expected) => {
    const snapshot = { ...at("2025-01-02T00:00:00Z"), similarity } as Snapshot;
    expect(timelineData([snapshot])!.items[0]!.similarity).toBe(expected);
  });

  it("writes the date in the platform's default en-US form", () => {
    const local = new Date(2025, 0, 5, 15, 7, 0);
    const item = timelineData([at(local.toISOString())])!.items[0]!;
    expect(item.date.replace(/\s/g, " ")).toBe("1/5/2025, 3:07:00 PM");
  });
});

describe("hover texts", () => {
  const line61 = "x".repeat(61);
  const long200 = "abcdefghij".repeat(20);
  it.each([
    ["61-character first line", line61, "x".repeat(60) + "...", line61.slice(0, 150)],
    ["60-character first line", "y".repeat(60), "y".repeat(60), "y".repeat(60)],
    ["200 characters on one line", long200, long200.slice(0, 60) + "...", long200.slice(0, 150)],
    ["two lines", "A\nB", "A", "B"],
    ["later lines trimmed and joined", "Head\n  one\ntwo  \n", "Head", "one\ntwo"],
    ["blank later lines", "Only\n   \n", "Only", "Only\n   \n"],
    ["no summary", undefined, "Snapshot", "Snapshot"],
    ["empty summary", "", "Snapshot", "Snapshot"],
  ])("%s", (_, summary, title, description) => {
    expect(hoverTexts(summary)).toEqual({ title, description });
  });

  it("counts UTF-16 code units", () => {
    const emoji = "😀".repeat(31); // 62 code units
    expect(hoverTexts(emoji).title).toBe(emoji.slice(0, 60) + "...");
  });
});

describe("starting zoom", () => {
  const week = { minTime: 0, maxTime: 7 * DAY_MS, origin: 0, duration: 7 * DAY_MS };
  it.each([
    ["auto", AUTO_START_ZOOM],
    ["day", 7],
    ["week", 1],
    ["hour", 7 * 24],
    ["fortnight", AUTO_START_ZOOM],
    ["toString", AUTO_START_ZOOM],
  ])("%s over a week of results gives %s", (name, zoom) => {
    expect(startingZoom(name, week)).toBeCloseTo(zoom, 10);
  });
});

describe("base size", () => {
  const now = REFERENCE_START_MS + 1001 * HOUR_MS; // H = 1001 hours
  const rangeOf = (hours: number) => ({
    minTime: 0,
    origin: 0,
    maxTime: hours * HOUR_MS,
    duration: hours * HOUR_MS,
  });
  it.each([
    ["no range", null, 14],
    ["half an hour in view", rangeOf(0.5), 14],
    ["one hour in view", rangeOf(1), 14],
    ["half of the hours since the reference start", rangeOf(501), 9],
    ["all hours since the reference start", rangeOf(1001), 4],
    ["more than that", rangeOf(5000), 4],
  ])("%s", (_, range, expected) => {
    expect(baseSize(range, 100, now)).toBeCloseTo(expected, 10);
  });

  it("stays at the largest size when the clock is before the reference start", () => {
    expect(baseSize(rangeOf(10), 100, REFERENCE_START_MS - DAY_MS)).toBe(14);
  });
});

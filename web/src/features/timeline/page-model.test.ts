import { describe, expect, it } from "vitest";
import { edgeFades } from "./edge-fades";
import { PRIORITIES, chipLabel, prioritySearchQuery } from "./priorities";
import { fallbackHistoryRange, storedHistoryRange } from "./stored-history";

const DAY = 86_400_000;
const now = Date.parse("2026-12-18T12:00:00Z");

describe("priorities", () => {
  it("labels the chips with the first ' & ' as ' / '", () => {
    expect(PRIORITIES.map((priority) => chipLabel(priority.title))).toEqual([
      "Health / Fitness",
      "Career Development",
      "Creative Projects",
      "Learning / Education",
    ]);
    expect(chipLabel("A & B & C")).toBe("A / B & C");
  });

  it.each([
    ["goal_learning", "Priority: Learning & Education"],
    ["goal_unknown", "Priority: goal_unknown"],
  ])("names the search of %s", (id, query) => {
    expect(prioritySearchQuery(id)).toBe(query);
  });
});

describe("stored-history range", () => {
  it.each([
    ["one day ago: still five days", new Date(now - DAY).toISOString(), now - 5 * DAY],
    ["a year ago", new Date(now - 365 * DAY).toISOString(), now - 365 * DAY],
    ["as milliseconds", now - 30 * DAY, now - 30 * DAY],
    ["missing", undefined, now - 5 * DAY],
    ["unreadable", "last Tuesday-ish", now - 5 * DAY],
    ["not a date at all", { when: "then" }, now - 5 * DAY],
  ])("with the oldest snapshot %s", (_, oldest_snapshot, start) => {
    const info = { oldest_snapshot } as Parameters<typeof storedHistoryRange>[0];
    expect(storedHistoryRange(info, now)).toEqual({ start: new Date(start), end: new Date(now) });
  });

  it("covers the last seven days when the service cannot say", () => {
    expect(fallbackHistoryRange(now)).toEqual({
      start: new Date(now - 7 * DAY),
      end: new Date(now),
    });
  });
});

describe("edge fades", () => {
  it.each([
    ["a row that fits", 0, 500, 500, false, false],
    ["a wider row at its start", 0, 800, 500, false, true],
    ["scrolled part way", 120, 800, 500, true, true],
    ["scrolled to the end", 300, 800, 500, true, false],
    ["within a pixel of the end", 299.5, 800, 500, true, false],
  ])("%s", (_, scrollLeft, scrollWidth, clientWidth, left, right) => {
    expect(edgeFades({ scrollLeft, scrollWidth, clientWidth })).toEqual({ left, right });
  });
});

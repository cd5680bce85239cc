import { describe, expect, it } from "vitest";
import type { Snapshot } from "../../client";
import {
  cardKind,
  cardSummary,
  fullDate,
  matchOf,
  parseTimestamp,
  relativeTime,
} from "./card-text";

describe("cardKind", () => {
  it.each<[Snapshot, string]>([
    [{ episode_id: "ep", snapshot_id: "snap" }, "Episode"],
    [{ episode_id: null, snapshot_id: "snap" }, "Snapshot"],
    [{ snapshot_id: "snap", memory_id: "mem" }, "Snapshot"],
    [{ memory_id: "mem" }, "Memory"],
    [{}, "Memory"],
  ])("%j is a %s", (memory, kind) => {
    expect(cardKind(memory)).toBe(kind);
  });
});

describe("relativeTime", () => {
  // Local dates, so the table holds in any time zone.
  const now = new Date(2026, 5, 15, 12, 0, 0);
  const before = (ms: number) => new Date(now.getTime() - ms);
  const s = 1000;
  const min = 60 * s;
  const h = 60 * min;
  const d = 24 * h;

  it.each([
    ["a future moment", before(-5 * min), "Just now"],
    ["59 s", before(59 * s), "Just now"],
    ["60 s", before(60 * s), "1m ago"],
    ["59 min 59 s", before(59 * min + 59 * s), "59m ago"],
    ["60 min", before(h), "1h ago"],
    ["23 h 59 min", before(23 * h + 59 * min), "23h ago"],
    ["24 h", before(d), "1d ago"],
    ["6 d 23 h", before(6 * d + 23 * h), "6d ago"],
    ["7 d", before(7 * d), "Jun 8"],
    ["this year", new Date(2026, 2, 5, 15, 7), "Mar 5"],
    ["another year", new Date(2024, 2, 5, 15, 7), "Mar 5, 2024"],
  ])("%s reads %s", (_, date, text) => {
    expect(relativeTime(date, now)).toBe(text);
  });
});

describe("fullDate and parseTimestamp", () => {
  it("writes the local date and time in US English on a 12-hour clock", () => {
    expect(fullDate(new Date(2024, 2, 5, 15, 7))).toBe("Tue, Mar 5, 3:07 PM");
    expect(fullDate(new Date(2024, 2, 5, 0, 30))).toBe("Tue, Mar 5, 12:30 AM");
  });

  it.each([undefined, "", "not a date", 42])("reads %j as no time", (timestamp) => {
    expect(parseTimestamp(timestamp)).toBeNull();
  });
});

describe("cardSummary", () => {
  it.each([
    ["a".repeat(200), "a".repeat(200)],
    ["a".repeat(201), "a".repeat(200) + "..."],
    // Counted in UTF-16 code units: each face is two.
    ["😀".repeat(100), "😀".repeat(100)],
    ["😀".repeat(101), "😀".repeat(100) + "..."],
  ])("cuts %#", (summary, shown) => {
    expect(cardSummary(summary)).toBe(shown);
  });
});

describe("matchOf", () => {
  it.each<[unknown, ReturnType<typeof matchOf>]>([
    [0.125, { percent: "13", fill: 0.125 }],
    [0.845, { percent: "85", fill: 0.845 }], // 0.845 × 100 is exactly 84.5 in double precision
    [0.5, { percent: "50", fill: 0.5 }],
    [0, { percent: "0", fill: 0 }],
    [1.2, { percent: "120", fill: 1 }],
    [undefined, null],
    ["0.9", null],
  ])("%j gives %j", (similarity, match) => {
    expect(matchOf({ similarity } as Snapshot)).toEqual(match);
  });
});

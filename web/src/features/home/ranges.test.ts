import { describe, expect, it } from "vitest";
import type { Snapshot } from "../../client";
import {
  highlightsQuery,
  keptHighlights,
  newestRecent,
  recentQuery,
  shownBullets,
  shownHighlights,
} from "./ranges";

const at = (id: string, timestamp?: string): Snapshot => ({ snapshot_id: id, timestamp });
const ids = (snapshots: Snapshot[]) => snapshots.map((snapshot) => snapshot.snapshot_id);

describe("the two range queries", () => {
  const now = Date.UTC(2024, 0, 31, 12, 0, 0, 5);

  it.each([
    ["recent", recentQuery, "2024-01-24T12:00:00.005Z", 10, true],
    ["highlights", highlightsQuery, "2024-01-01T12:00:00.005Z", 20, false],
  ] as const)(
    "%s ends at now and asks in the service's parameter order",
    (_, query, start, k, images) => {
      const asked = query(now);
      expect(asked).toEqual({
        start_date: start,
        end_date: "2024-01-31T12:00:00.005Z",
        k,
        include_image: images,
        include_stats: false,
      });
      expect(Object.keys(asked)).toEqual([
        "start_date",
        "end_date",
        "k",
        "include_image",
        "include_stats",
      ]);
    },
  );
});

describe("the recent list", () => {
  it.each<[string, Snapshot[], string[]]>([
    [
      "ten in random order: the five latest, newest first",
      [
        at("d", "2024-01-04T10:00:00Z"),
        at("i", "2024-01-09T10:00:00Z"),
        at("a", "2024-01-01T10:00:00Z"),
        at("g", "2024-01-07T10:00:00Z"),
        at("j", "2024-01-10T10:00:00Z"),
        at("c", "2024-01-03T10:00:00Z"),
        at("f", "2024-01-06T10:00:00Z"),
        at("b", "2024-01-02T10:00:00Z"),
        at("h", "2024-01-08T10:00:00Z"),
        at("e", "2024-01-05T10:00:00Z"),
      ],
      ["j", "i", "h", "g", "f"],
    ],
    [
      "without a timestamp: last, and only while fewer than five have one",
      [
        at("none-1"),
        at("old", "2024-01-01T10:00:00Z"),
        at("none-2"),
        at("new", "2024-01-03T10:00:00Z"),
        at("mid", "2024-01-02T10:00:00Z"),
        at("none-3"),
      ],
      ["new", "mid", "old", "none-1", "none-2"],
    ],
    [
      "equal times keep the service's order; other forms of one instant are equal too",
      [
        at("first", "2024-01-02T10:00:00Z"),
        at("older", "2024-01-01T10:00:00Z"),
        at("second", "2024-01-02T10:00:00.000Z"),
        at("third", "2024-01-02T12:00:00+02:00"),
      ],
      ["first", "second", "third", "older"],
    ],
    [
      "a timestamp that does not parse sorts as one that is missing",
      [at("garbled", "yesterday-ish"), at("none"), at("real", "2024-01-02T10:00:00Z")],
      ["real", "garbled", "none"],
    ],
    ["an empty answer", [], []],
  ])("%s", (_, answer, expected) => {
    const frozen = Object.freeze([...answer]);
    expect(ids(newestRecent(frozen))).toEqual(expected);
  });
});

describe("the highlights", () => {
  const answer = Array.from({ length: 14 }, (_, i) =>
    // Times out of order: the service's order still decides.
    at(`h${i}`, `2024-01-${String(20 - i * (i % 2 ? 1 : -1)).padStart(2, "0")}T10:00:00Z`),
  );

  it("keep the first ten as the service sent them and show the first three", () => {
    const kept = keptHighlights(answer);
    expect(ids(kept)).toEqual(ids(answer.slice(0, 10)));
    expect(ids(shownHighlights(kept))).toEqual(["h0", "h1", "h2"]);
  });

  it.each<[string, string[] | undefined, string[]]>([
    ["seven bullets list three", ["1", "2", "3", "4", "5", "6", "7"], ["1", "2", "3"]],
    ["two bullets list both", ["1", "2"], ["1", "2"]],
    ["no bullets list none", undefined, []],
  ])("%s", (_, bullets, shown) => {
    expect(shownBullets({ bullets })).toEqual(shown);
  });
});

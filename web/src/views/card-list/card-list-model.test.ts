import { describe, expect, it } from "vitest";
import type { Snapshot } from "../../client";
import {
  countLine,
  layOutCards,
  nextVisibleCount,
  revealText,
  type CardListState,
} from "./card-list-model";
import { sortMemories, type SortMode } from "./card-order";

const at = (id: string, similarity: number | undefined, timestamp?: string): Snapshot => ({
  snapshot_id: id,
  ...(similarity === undefined ? {} : { similarity }),
  ...(timestamp === undefined ? {} : { timestamp }),
});
const ids = (memories: Snapshot[]) => memories.map((memory) => memory.snapshot_id);
const start: CardListState = { sortMode: "match", revealed: false, visibleCount: 10 };

describe("sortMemories", () => {
  const memories = [
    at("undated-0.5", 0.5),
    at("old-0.5", 0.5, "2024-01-01T00:00:00Z"),
    at("new-0.5", 0.5, "2024-06-01T00:00:00Z"),
    at("new-0.9", 0.9, "2024-06-01T00:00:00Z"),
    at("missing", undefined, "2024-03-01T00:00:00Z"),
    at("zero", 0, "2024-03-01T00:00:00Z"),
    at("pre-epoch", 0.2, "1960-01-01T00:00:00Z"),
  ];

  it.each<[SortMode, string[]]>([
    ["match", ["new-0.9", "new-0.5", "old-0.5", "undated-0.5", "pre-epoch", "missing", "zero"]],
    ["recent", ["new-0.5", "new-0.9", "missing", "zero", "old-0.5", "undated-0.5", "pre-epoch"]],
    ["oldest", ["pre-epoch", "undated-0.5", "old-0.5", "missing", "zero", "new-0.5", "new-0.9"]],
  ])("%s orders stably, a missing timestamp as the epoch", (mode, order) => {
    expect(ids(sortMemories(memories, mode))).toEqual(order);
  });

  it("copies rather than sorting the page's list in place", () => {
    const list = [at("a", 0.1), at("b", 0.9)];
    sortMemories(list, "match");
    expect(ids(list)).toEqual(["a", "b"]);
  });

  it("reads a similarity that is not a number, and a timestamp that does not parse, as absent", () => {
    const odd = { snapshot_id: "odd", similarity: "0.9", timestamp: "soon" } as unknown as Snapshot;
    expect(ids(sortMemories([odd, at("real", 0.1, "1970-01-01T00:00:01Z")], "match"))).toEqual([
      "real",
      "odd",
    ]);
    expect(ids(sortMemories([at("real", 0.1, "1970-01-01T00:00:01Z"), odd], "oldest"))).toEqual([
      "odd",
      "real",
    ]);
  });
});

describe("layOutCards", () => {
  const nine = Array.from({ length: 9 }, (_, i) => at(`h${i}`, 0.9 - i * 0.05));
  const three = [at("l0", 0.3), at("l1", 0.2), at("l2", 0.1)];
  const nineAndThree = [...three, ...nine];

  it("nine good matches and three weak ones: nine cards, then the reveal, then the rest", () => {
    const first = layOutCards(nineAndThree, start);
    expect(first.countLine).toBe("9 (+3 less relevant) memories");
    expect(ids(first.visible)).toEqual(ids(nine));
    expect(first.offersReveal).toBe(true);
    expect(first.hasMore).toBe(false);
    expect(first.dividerAt).toBe(-1);

    const revealed = layOutCards(nineAndThree, { ...start, revealed: true });
    expect(ids(revealed.visible)).toEqual([...ids(nine), "l0"]);
    expect(revealed.dividerAt).toBe(9);
    expect(revealed.offersReveal).toBe(false);
    expect(revealed.hasMore).toBe(true);

    const paged = nextVisibleCount(revealed, 10);
    expect(paged).toBe(12);
    const all = layOutCards(nineAndThree, { ...start, revealed: true, visibleCount: paged });
    expect(ids(all.visible)).toEqual([...ids(nine), "l0", "l1", "l2"]);
    expect(all.hasMore).toBe(false);
  });

  it("one weak match: no cards, one memory, one match to reveal", () => {
    const layout = layOutCards([at("weak", 0.2)], start);
    expect(layout.visible).toEqual([]);
    expect(layout.countLine).toBe("1 memory");
    expect(layout.offersReveal).toBe(true);
  });

  it("keeps every good match before every weak one whatever the order", () => {
    const memories = [
      at("weak-new", 0.1, "2025-01-01T00:00:00Z"),
      at("good-old", 0.8, "2020-01-01T00:00:00Z"),
    ];
    const layout = layOutCards(memories, { sortMode: "recent", revealed: true, visibleCount: 10 });
    expect(ids(layout.visible)).toEqual(["good-old", "weak-new"]);
    expect(layout.dividerAt).toBe(1);
  });

  it("pages good matches up to their number before it offers the weak ones", () => {
    const good = Array.from({ length: 25 }, (_, i) => at(`g${i}`, 0.5));
    const memories = [...good, ...three];
    const first = layOutCards(memories, start);
    expect(first.hasMore).toBe(true);
    expect(first.offersReveal).toBe(false);
    expect(nextVisibleCount(first, 10)).toBe(20);
    expect(nextVisibleCount(layOutCards(memories, { ...start, visibleCount: 20 }), 20)).toBe(25);
    const end = layOutCards(memories, { ...start, visibleCount: 25 });
    expect(end.hasMore).toBe(false);
    expect(end.offersReveal).toBe(true);
    // Revealed, the next page may run past the good matches into the rest.
    const revealed = layOutCards(memories, { ...start, revealed: true, visibleCount: 25 });
    expect(nextVisibleCount(revealed, 25)).toBe(28);
  });

  it("draws no divider when only weak matches are shown", () => {
    expect(layOutCards(three, { ...start, revealed: true }).dividerAt).toBe(-1);
  });
});

describe("count line and reveal text", () => {
  it.each([
    [5, 3, "5 (+3 less relevant) memories"],
    [7, 0, "7 memories"],
    [1, 0, "1 memory"],
    [0, 1, "1 memory"],
    [0, 4, "4 memories"],
    [1, 1, "1 (+1 less relevant) memories"],
    [0, 0, "0 memories"],
  ])("%i good and %i weak: %s", (high, low, line) => {
    expect(countLine(high, low)).toBe(line);
  });

  it.each([
    [1, "Show 1 less relevant match"],
    [2, "Show 2 less relevant matches"],
    [21, "Show 21 less relevant matches"],
  ])("%i weak: %s", (low, text) => {
    expect(revealText(low)).toBe(text);
  });
});

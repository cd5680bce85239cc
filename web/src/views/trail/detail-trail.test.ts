import { describe, expect, it } from "vitest";
import type { SimilarItem, Snapshot } from "../../client";
import {
  breadcrumbEntries,
  cardFromSimilar,
  emptyTrail,
  followSimilar,
  navigateTrail,
  openResult,
  openSimilarView,
  similarFromCard,
  similarLabel,
  trailItemFromCard,
  trailItemFromSimilar,
  trailLabel,
  trailView,
  withoutForgotten,
  type TrailState,
} from "./detail-trail";

const everyField = {
  memory_id: "mem",
  snapshot_id: "snap",
  episode_id: null,
  timestamp: "2024-01-15T15:05:00Z",
  captured_at: "2024-01-15T15:05:01Z",
  title: "Title",
  summary: "Summary",
  bullets: ["b"],
  tags: ["t"],
  entities: ["e"],
  image_path: "/shots/path.png",
  image_url: "/shots/url.png",
  window_title: "Window",
  url: "https://example.org",
  app: "Firefox",
  similarity: 0.5,
  vector_score: 0.6,
  bm25_score: 3.2,
  surprise: "extra",
};

describe("hand-overs", () => {
  const similarEight = {
    memory_id: "mem",
    snapshot_id: "snap",
    episode_id: null,
    timestamp: "2024-01-15T15:05:00Z",
    title: "Title",
    summary: "Summary",
    app: "Firefox",
    similarity: 0.5,
  };

  it.each([
    [
      "a search card",
      trailItemFromCard,
      {
        ...similarEight,
        captured_at: "2024-01-15T15:05:01Z",
        bullets: ["b"],
        tags: ["t"],
        entities: ["e"],
        window_title: "Window",
        url: "https://example.org",
        vector_score: 0.6,
        bm25_score: 3.2,
        image_path: "/shots/url.png",
      },
    ],
    [
      "a chosen similar item",
      trailItemFromSimilar,
      { ...similarEight, image_path: "/shots/path.png" },
    ],
    [
      "a similar item as a card",
      cardFromSimilar,
      { ...similarEight, image_url: "/shots/path.png" },
    ],
    ["a similar card pressed", similarFromCard, { ...similarEight, image_path: "/shots/url.png" }],
  ])("%s copies its fields and nothing else", (_, handOver, expected) => {
    const source = structuredClone(everyField);
    expect(handOver(source as never)).toStrictEqual(expected);
    expect(source).toStrictEqual(everyField);
  });

  it("leaves out what the source lacks instead of writing empty fields", () => {
    expect(trailItemFromCard({ title: "Only" })).toStrictEqual({ title: "Only" });
    expect(cardFromSimilar({})).toStrictEqual({});
  });
});

describe("moves along the trail", () => {
  const card: Snapshot = { snapshot_id: "a", title: "A", image_url: "a.png" };
  const b: SimilarItem = { snapshot_id: "b", title: "B" };
  const c: SimilarItem = { snapshot_id: "c", title: "C" };
  const detailOfThree = followSimilar(followSimilar(openResult(card), b), c);
  const similarOpen = openSimilarView(detailOfThree, [b, c], "C");

  it("walks results → detail → similar → detail", () => {
    expect(trailView(emptyTrail)).toBe("results");
    const one = openResult(card);
    expect(trailView(one)).toBe("detail");
    expect(one.trail).toEqual([{ snapshot_id: "a", title: "A", image_path: "a.png" }]);
    expect(trailView(similarOpen)).toBe("similar");
    expect(similarOpen.trail).toBe(detailOfThree.trail);
    const followed = followSimilar(similarOpen, b);
    expect(trailView(followed)).toBe("detail");
    expect(followed.trail.map((item) => item.snapshot_id)).toEqual(["a", "b", "c", "b"]);
  });

  it.each<[string, TrailState, number, string[], boolean]>([
    ["home from the detail", detailOfThree, -1, [], false],
    ["home from the similar list", similarOpen, -1, [], false],
    ["the second of three", detailOfThree, 1, ["a", "b"], false],
    ["the last trail item from the similar list", similarOpen, 2, ["a", "b", "c"], false],
    ["the similar list's own entry", similarOpen, 3, ["a", "b", "c"], true],
    ["an index past the end", detailOfThree, 7, ["a", "b", "c"], false],
  ])("%s", (_, state, index, trail, similarStaysOpen) => {
    const next = navigateTrail(state, index);
    expect(next.trail.map((item) => item.snapshot_id)).toEqual(trail);
    expect(next.similarView !== null).toBe(similarStaysOpen);
  });

  it("changes nothing when the shown item's own entry is pressed", () => {
    expect(navigateTrail(detailOfThree, 2)).toBe(detailOfThree);
    expect(navigateTrail(similarOpen, 3)).toBe(similarOpen);
  });
});

describe("breadcrumb labels", () => {
  it.each([
    [{ title: "t".repeat(41) }, "t".repeat(40) + "..."],
    [{ title: "t".repeat(40) }, "t".repeat(40)],
    [{ summary: "s".repeat(41) }, "s".repeat(40) + "..."],
    [{ title: "", summary: "From the summary" }, "From the summary"],
    [{}, "Memory"],
    [{ title: 12 as unknown as string }, "Memory"],
  ])("%j reads %j", (item, label) => {
    expect(trailLabel(item)).toBe(label);
  });

  it.each([
    ["t".repeat(30), `Similar to "${"t".repeat(25)}..."`],
    ["t".repeat(25), `Similar to "${"t".repeat(25)}"`],
    ["Memory", 'Similar to "Memory"'],
  ])("a similar list for %j reads %s", (title, label) => {
    expect(similarLabel(title)).toBe(label);
  });

  it("names each entry by snapshot, memory or position, and the similar list last", () => {
    const state: TrailState = {
      trail: [
        { snapshot_id: "snap", title: "One", timestamp: "2024-01-01T00:00:00Z" },
        { memory_id: "mem", title: "Two" },
        { title: "Three" },
      ],
      similarView: { items: [], sourceTitle: "Three" },
    };
    expect(breadcrumbEntries(state)).toEqual([
      { id: "snap", label: "One", timestamp: "2024-01-01T00:00:00Z" },
      { id: "mem", label: "Two" },
      { id: "2", label: "Three" },
      { id: "similar-search", label: 'Similar to "Three"' },
    ]);
  });
});

describe("forgotten moments", () => {
  const a = { snapshot_id: "a", timestamp: "2026-12-18T10:00:00.000Z" };
  const b = { snapshot_id: "b", timestamp: "2026-12-18T11:00:00.000Z" };
  const c = { snapshot_id: "c", timestamp: "2026-12-18T12:00:00.000Z" };

  it("step the trail back to just before the first forgotten item", () => {
    const state = { trail: [a, b, c], similarView: null };
    expect(withoutForgotten(state, { kind: "snapshot", snapshotId: "c" }).trail).toEqual([a, b]);
    const span = {
      kind: "between" as const,
      start: new Date("2026-12-18T10:30:00Z"),
      end: new Date("2026-12-18T13:00:00Z"),
    };
    expect(withoutForgotten(state, span).trail).toEqual([a]);
    expect(withoutForgotten(state, { kind: "snapshot", snapshotId: "x" })).toBe(state);
  });

  it("leave a similar view without the forgotten items", () => {
    const state = { trail: [a], similarView: { items: [b, c], sourceTitle: "A" } };
    const next = withoutForgotten(state, { kind: "snapshot", snapshotId: "b" });
    expect(next.trail).toEqual([a]);
    expect(next.similarView?.items).toEqual([c]);
  });
});

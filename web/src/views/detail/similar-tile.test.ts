import { describe, expect, it } from "vitest";
import { similarPanelContent } from "./similar-panel";
import { similarKind, similarTileLabel } from "./similar-tile";

describe("a similar tile", () => {
  it.each([
    [{ snapshot_id: "s", episode_id: "e", memory_id: "m" }, "Snapshot"],
    [{ episode_id: "e", memory_id: "m" }, "Episode"],
    [{ snapshot_id: "", episode_id: null, memory_id: "m" }, "Memory"],
    [{}, "Memory"],
  ])("%j is a %s", (item, kind) => {
    expect(similarKind(item)).toBe(kind);
  });

  it.each([
    [{ title: "Title", summary: "Summary" }, "Title"],
    [{ title: "", summary: "x".repeat(100) }, "x".repeat(60)],
    // The cut counts UTF-16 code units, not characters.
    [{ summary: "😀".repeat(40) }, "😀".repeat(30)],
    [{}, "Memory"],
  ])("%j reads %j", (item, label) => {
    expect(similarTileLabel(item)).toBe(label);
  });
});

describe("the similar panel", () => {
  const items = (count: number) =>
    Array.from({ length: count }, (_, i) => ({ snapshot_id: `s${i}` }));

  it.each([
    [0, 0, false],
    [6, 6, false],
    [7, 6, true],
    [10, 6, true],
  ])("with %i similar items shows %i tiles; View All: %s", (count, tiles, viewAll) => {
    const content = similarPanelContent(items(count), true);
    expect(content.tiles).toHaveLength(tiles);
    expect(content.offersViewAll).toBe(viewAll);
  });

  it("offers no View All when the host cannot show the list", () => {
    expect(similarPanelContent(items(10), false).offersViewAll).toBe(false);
  });
});

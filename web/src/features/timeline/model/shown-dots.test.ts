import { describe, expect, it } from "vitest";
import { MAX_SHOWN_DOTS } from "./constants";
import type { TimelineItem } from "./items";
import { hiddenBehind, shownDots, similarityOrder, type ShownDot } from "./shown-dots";
import { windowOf } from "./time-range";

const item = (
  position: number,
  similarity: number,
  name = `${position}/${similarity}`,
): TimelineItem => ({
  date: "",
  position,
  similarity,
  title: name,
  description: "",
  snapshot: { title: name },
  time: position,
  index: 0,
});

const full = windowOf(1, 50); // 0 … 100, so display positions equal positions
const dotsOf = (items: TimelineItem[], zoom = 1, base = 14, window = full) =>
  shownDots(items, similarityOrder(items), window, base, zoom);

describe("shown dots", () => {
  it("keeps only the items in the window, both edges included", () => {
    const window = windowOf(2, 50); // 25 … 75
    const items = [item(24.9, 0.5), item(25, 0.5), item(75, 0.5), item(75.1, 0.5)];
    expect(dotsOf(items, 2, 14, window).map((dot) => dot.position)).toEqual([25, 75]);
    expect(dotsOf(items, 2, 14, window).map((dot) => dot.displayPosition)).toEqual([0, 100]);
  });

  it("sizes the lowest score in view at the base and the highest at base + 12 px", () => {
    const dots = dotsOf([item(10, 0.2), item(50, 0.6), item(90, 1)], 1, 6);
    const byPosition = Object.fromEntries(dots.map((dot) => [dot.position, dot]));
    expect(byPosition[10]).toMatchObject({
      normalizedSimilarity: 0,
      calculatedSize: 6,
      calculatedOpacity: 0.25,
    });
    expect(byPosition[90]).toMatchObject({
      normalizedSimilarity: 1,
      calculatedSize: 18,
      calculatedOpacity: 1,
    });
    expect(byPosition[50]!.calculatedSize).toBeCloseTo(6 + 0.5 ** 1.5 * 12, 10);
    expect(byPosition[50]!.calculatedOpacity).toBeCloseTo(0.25 + 0.5 ** 1.2 * 0.75, 10);
    expect(dots.map((dot) => dot.similarity)).toEqual([1, 0.6, 0.2]);
  });

  it("draws scores that do not differ, a lone dot too, at full strength in item order", () => {
    const dots = dotsOf([item(10, 0.7, "a"), item(50, 0.7, "b"), item(90, 0.7, "c")]);
    expect(dots.map((dot) => [dot.title, dot.calculatedSize, dot.calculatedOpacity])).toEqual([
      ["a", 26, 1],
      ["b", 26, 1],
      ["c", 26, 1],
    ]);
    expect(dotsOf([item(50, 0.2, "lone")]).map((dot) => dot.calculatedOpacity)).toEqual([1]);
  });

  it.each([
    ["0.8 over 0.6 on top of each other: only the better", [0.8, 0.6], 50, 50.1, 1, [0.8]],
    ["0.8 and 0.75 on top of each other: both", [0.8, 0.75], 50, 50.1, 1, [0.8, 0.75]],
    ["0.8 and 0.6 far apart: both", [0.8, 0.6], 10, 90, 1, [0.8, 0.6]],
    ["0.8 over 0.6 at zoom 20: both", [0.8, 0.6], 50, 50.1, 20, [0.8, 0.6]],
  ])("%s", (_, [first, second], at1, at2, zoom, expected) => {
    const window = windowOf(zoom, 50);
    const place = (p: number) => window.windowStart + (p / 100) * window.windowWidth;
    const items = [item(place(at2), second!), item(place(at1), first!)];
    expect(dotsOf(items, zoom, 14, window).map((dot) => dot.similarity)).toEqual(expected);
  });

  it("counts a score of 0 next to 0 as equal", () => {
    expect(dotsOf([item(50, 0), item(50, 0)])).toHaveLength(2);
  });

  it.each([
    [1.18, true],
    [1.2, false],
  ])(
    "takes 14 and 20 px dots %s points apart (limit 1.19) as overlapping: %s",
    (gap, overlapping) => {
      const dot = (displayPosition: number, calculatedSize: number, similarity: number) =>
        ({ displayPosition, calculatedSize, similarity }) as ShownDot;
      expect(hiddenBehind(dot(50 + gap, 14, 0.5), dot(50, 20, 1))).toBe(overlapping);
    },
  );

  it("shows the 50 best of 60 from zoom 20, none left out for overlapping", () => {
    const window = windowOf(20, 50);
    const items = Array.from({ length: 60 }, (_, i) =>
      item(50 + i * 1e-4, (i + 1) / 60, String(i)),
    );
    const dots = dotsOf(items, 20, 14, window);
    expect(dots).toHaveLength(MAX_SHOWN_DOTS);
    expect(dots.map((dot) => dot.title)).toEqual(
      Array.from({ length: 50 }, (_, i) => String(59 - i)),
    );
  });

  it("stops at 50 kept with the same dots as examining every candidate", () => {
    // The walk as first described: every candidate examined, then the first 50 kept.
    const fullWalk = (items: TimelineItem[], zoom: number, window: ReturnType<typeof windowOf>) => {
      const inView = items.filter(
        (i) => i.position >= window.windowStart && i.position <= window.windowEnd,
      );
      const lo = Math.min(...inView.map((i) => i.similarity));
      const span = Math.max(...inView.map((i) => i.similarity)) - lo;
      const candidates = inView
        .map((i) => {
          const n = span > 0 ? (i.similarity - lo) / span : 1;
          return {
            ...i,
            displayPosition: ((i.position - window.windowStart) / window.windowWidth) * 100,
            normalizedSimilarity: n,
            calculatedSize: 9 + n ** 1.5 * 12,
            calculatedOpacity: 0.25 + n ** 1.2 * 0.75,
          };
        })
        .sort((a, b) => b.similarity - a.similarity);
      const kept: ShownDot[] = [];
      for (const c of candidates) {
        if (zoom < 20 && kept.some((k) => hiddenBehind(c, k))) continue;
        kept.push(c);
      }
      return kept.slice(0, 50);
    };
    let seed = 7;
    const random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
    for (let round = 0; round < 40; round++) {
      const count = 1 + Math.floor(random() * 400);
      const items = Array.from({ length: count }, (_, i) =>
        item(random() * 120 - 10, Math.round(random() * 20) / 20, String(i)),
      );
      const zoom = [0.95, 1, 3, 25][round % 4]!;
      const window = windowOf(zoom, 30 + random() * 40);
      expect(dotsOf(items, zoom, 9, window)).toEqual(fullWalk(items, zoom, window));
    }
  });
});

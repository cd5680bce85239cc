import { describe, expect, it } from "vitest";
import { DAY_MS, MAX_ZOOM } from "./constants";
import { dotsInTimeOrder, steppedFocus } from "./dot-focus";
import { dotWithinReach, percentAcross } from "./hover";
import { dragPan, wheelZoom } from "./navigation";
import { clampCenter, panBounds } from "./pan-bounds";
import { windowOf, type TimeRange } from "./time-range";

const now = Date.parse("2026-12-18T18:00:00Z");
// Ten days of results ending a day before now.
const results: TimeRange = {
  minTime: now - 11 * DAY_MS,
  maxTime: now - DAY_MS,
  origin: now - 11 * DAY_MS,
  duration: 10 * DAY_MS,
};
const positionOfTime = (t: number) => ((t - results.minTime) / results.duration) * 100;
// The starting window's room on each side, in positions of a span 100 wide.
const room = (1 / 0.95 - 1) / 2;

describe("pan bounds", () => {
  it.each([
    ["no time range", null, null, 0, 100],
    // Zoomed fully out over the results alone is the starting window, not years of nothing.
    ["the results with the starting window's room", results, null, -100 * room, 100 + 100 * room],
    [
      "a stored history further out on both sides",
      results,
      { start: new Date(now - 41 * DAY_MS), end: new Date(now + 9 * DAY_MS) },
      positionOfTime(now - 41 * DAY_MS) - 500 * room,
      200 + 500 * room,
    ],
    [
      "a stored history inside the span widens nothing",
      results,
      { start: new Date(now - 5 * DAY_MS), end: new Date(now - 2 * DAY_MS) },
      -100 * room,
      100 + 100 * room,
    ],
    [
      "an unreadable stored history is ignored",
      results,
      { start: new Date(Number.NaN), end: new Date(Number.NaN) },
      -100 * room,
      100 + 100 * room,
    ],
  ])("%s", (_, range, full, minPosition, maxPosition) => {
    const bounds = panBounds(range, full);
    expect(bounds.minPosition).toBeCloseTo(minPosition, 8);
    expect(bounds.maxPosition).toBeCloseTo(maxPosition, 8);
  });

  it("reaches as far out as zooming fully out from the starting window shows", () => {
    const bounds = panBounds(results, null);
    const widest = wheelZoom({ zoom: 0.95, viewCenter: 50 }, bounds, 50, 10_000).view;
    expect(widest.zoom).toBeCloseTo(0.95, 10);
    expect(widest.viewCenter).toBeCloseTo(50, 8);
  });

  it.each([
    ["inside", 50, 20, 50],
    ["past the lower end", -5, 20, 10],
    ["past the upper end", 99, 20, 90],
    ["a window wider than the bounds centres", 10, 150, 50],
  ])("clamps a centre %s", (_, center, width, expected) => {
    expect(clampCenter(center, width, { minPosition: 0, maxPosition: 100 })).toBe(expected);
  });
});

describe("wheel zoom", () => {
  const bounds = { minPosition: -1000, maxPosition: 1000 };
  const view = { zoom: 1, viewCenter: 50 }; // window 0 … 100

  it.each([
    [0, 0.5],
    [50, 50],
    [100, 99.5],
  ])("keeps the instant under the pointer at %s %% near (0.99 c + 0.5) %%", (c, landsAt) => {
    const anchor = c; // the window is 0 … 100
    const step = wheelZoom(view, bounds, c, -100);
    expect(step.view.zoom).toBeCloseTo(Math.E, 10);
    const window = windowOf(step.view.zoom, step.view.viewCenter);
    expect(((anchor - window.windowStart) / window.windowWidth) * 100).toBeCloseTo(landsAt, 8);
  });

  it("divides the zoom by e for a delta of 100 and reports its figures", () => {
    const step = wheelZoom({ zoom: 4, viewCenter: 50 }, bounds, 50, 100);
    expect(step.view.zoom).toBeCloseTo(4 / Math.E, 10);
    expect(step).toMatchObject({ fullWindowWidth: 2000, minZoom: 0.05 });
    expect(step.newWindowWidth).toBeCloseTo(100 / (4 / Math.E), 10);
  });

  it("zooms out no further than the whole span, centred", () => {
    const step = wheelZoom(view, { minPosition: -300, maxPosition: 100 }, 80, 10_000);
    expect(step.view).toEqual({ zoom: 0.25, viewCenter: -100 });
  });

  it("zooms in no further than 10 000", () => {
    expect(wheelZoom({ zoom: 9000, viewCenter: 50 }, bounds, 50, -100).view.zoom).toBe(MAX_ZOOM);
  });

  it("fits the window into the bounds", () => {
    const step = wheelZoom(view, { minPosition: 0, maxPosition: 100 }, 0, 50);
    const window = windowOf(step.view.zoom, step.view.viewCenter);
    expect(window.windowStart).toBeCloseTo(0, 10);
  });
});

describe("drag pan", () => {
  const bounds = { minPosition: -100, maxPosition: 200 };
  it.each([
    ["right by a quarter of the track moves the window back a quarter", 250, 25],
    ["left by a tenth moves it forward", -100, 60],
    ["far right stops at the lower bound", 100_000, -50],
  ])("%s", (_, deltaPx, center) => {
    expect(dragPan({ zoom: 1, viewCenter: 50 }, bounds, deltaPx, 1000).viewCenter).toBeCloseTo(
      center,
      10,
    );
  });

  it("does nothing over a track without width", () => {
    const view = { zoom: 1, viewCenter: 50 };
    expect(dragPan(view, bounds, 40, 0)).toBe(view);
  });
});

describe("hover reach", () => {
  const dots = [
    { displayPosition: 40, name: "better" },
    { displayPosition: 44, name: "worse" },
    { displayPosition: 80, name: "far" },
  ];
  it.each([
    [40, "better"],
    [42, "better"], // a tie goes to the dot earlier in the shown order
    [42.1, "worse"],
    [46.9, "worse"],
    [47, null], // 3 points away is out of reach
    [77.5, "far"],
    [-5, null],
  ])("at %s %% picks %s", (c, name) => {
    expect(dotWithinReach(dots, c)?.name ?? null).toBe(name);
  });

  it("measures the pointer against the track, also beside it", () => {
    expect(percentAcross(150, 100, 500)).toBe(10);
    expect(percentAcross(50, 100, 500)).toBe(-10);
  });
});

describe("keyboard focus", () => {
  const a = { displayPosition: 10, index: 2 };
  const b = { displayPosition: 50, index: 0 };
  const c = { displayPosition: 90, index: 1 };
  const byTime = dotsInTimeOrder([c, a, b]);
  it.each([
    ["Right without focus starts at the earliest", null, 1, a],
    ["Left without focus starts at the latest", null, -1, c],
    ["Right moves on in time", a, 1, b],
    ["Left moves back", b, -1, a],
    ["Right at the end holds", c, 1, c],
    ["a focus no longer in view starts again", { displayPosition: 0, index: 7 }, 1, a],
  ] as const)("%s", (_, current, direction, expected) => {
    expect(steppedFocus(byTime, current?.index ?? null, direction)).toBe(expected.index);
  });
  it("has nothing to focus without dots", () => {
    expect(steppedFocus([], null, 1)).toBeNull();
  });
});

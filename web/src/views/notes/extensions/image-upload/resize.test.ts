import { describe, expect, it } from "vitest";
import { firstSize, resizedSize, sizeLabel, startSize, type Handle } from "./resize";

describe("image block sizes", () => {
  it.each([
    [1200, 800, { width: 600, height: 400 }],
    [320, 200, { width: 320, height: 200 }],
    [1000, 333, { width: 600, height: 200 }],
  ])("a %i by %i picture first shows at %o", (w, h, size) => {
    expect(firstSize(w, h)).toEqual(size);
  });

  it.each<[Handle, [number, number], [number, number], { width: number; height: number }]>([
    ["bottom-right", [600, 400], [60, 10], { width: 660, height: 440 }],
    ["right", [150, 100], [-80, 0], { width: 100, height: 100 }],
    ["top-left", [300, 200], [-30, -30], { width: 345, height: 230 }],
    ["bottom", [300, 200], [40, 25.5], { width: 300, height: 225.5 }],
    // A corner follows the larger ratio: the untouched height holds the picture at its size.
    ["top-right", [400, 200], [-500, 0], { width: 400, height: 200 }],
    ["bottom-left", [400, 200], [500, -150], { width: 200, height: 100 }],
    ["left", [300, 200], [20, 99], { width: 280, height: 200 }],
  ])("%s from %j by %j gives %o", (handle, [width, height], [dx, dy], size) => {
    expect(resizedSize(handle, { width, height }, dx, dy)).toEqual(size);
  });

  it("starts a drag from the set size, else 300 by 200", () => {
    expect(startSize(400, null)).toEqual({ width: 400, height: 200 });
    expect(startSize(null, null)).toEqual({ width: 300, height: 200 });
    expect(sizeLabel({ width: 300.4, height: 225.5 })).toBe("300 × 226");
  });
});

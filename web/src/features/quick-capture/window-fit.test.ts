import { describe, expect, it, vi } from "vitest";
import { cardMaxHeight, createWindowFitter, deferShrinking, windowSizeFor } from "./window-fit";

// The card is the viewport width less 12 px, at most 420 px; 54 px tall when closed and
// 32 px taller while the banner shows.
const cardWidthIn = (windowWidth: number) => Math.min(windowWidth - 12, 420);

describe("the window size for a card", () => {
  it.each([
    ["a 420 px window, banner hidden", cardWidthIn(420), 54, 420, 66],
    ["a 420 px window, banner shown", cardWidthIn(420), 54 + 32, 420, 98],
    ["a 600 px window", cardWidthIn(600), 54, 432, 66],
    ["a 300 px window", cardWidthIn(300), 54, 300, 66],
    ["fractional card sizes", 407.2, 53.01, 420, 66],
  ])("%s", (_, cardWidth, cardHeight, width, height) => {
    expect(windowSizeFor(cardWidth, cardHeight)).toEqual({ width, height });
  });
});

describe("the card's height cap", () => {
  it.each([
    ["a 1000 px work area", 1000, 988],
    ["a fractional one", 1000.5, 988],
    ["an unknown screen (0)", 0, undefined],
    ["one too small to hold the margin", 12, undefined],
  ])("for %s is %s", (_, workArea, cap) => {
    expect(cardMaxHeight(workArea)).toBe(cap);
  });

  it("keeps the window asked for within the work area", () => {
    const cap = cardMaxHeight(1000)!;
    expect(windowSizeFor(408, cap).height).toBe(1000);
  });
});

describe("the window fitter", () => {
  it("always sends the first size, then only sizes that change after rounding", () => {
    const send = vi.fn();
    const fit = createWindowFitter(send);
    fit(408, 54);
    fit(408, 54);
    fit(407.6, 53.4);
    fit(408, 60.5);
    fit(408, 54);
    expect(send.mock.calls).toEqual([
      [{ width: 420, height: 66 }],
      [{ width: 420, height: 73 }],
      [{ width: 420, height: 66 }],
    ]);
  });

  it("does not ask again for a size whose sending failed", () => {
    const send = vi.fn(() => {
      throw new Error("refused");
    });
    const fit = createWindowFitter(send);
    expect(() => fit(408, 54)).toThrow("refused");
    fit(408, 54);
    expect(send).toHaveBeenCalledTimes(1);
  });
});

describe("shrinking at the next frame", () => {
  // A frame clock the test advances by hand.
  function frames() {
    const queued = new Set<() => void>();
    return {
      clock: (run: () => void) => {
        // A run of its own, so one queued twice is called off once.
        const entry = () => run();
        queued.add(entry);
        return () => void queued.delete(entry);
      },
      tick: () => {
        const due = [...queued.values()];
        queued.clear();
        due.forEach((run) => run());
      },
    };
  }
  const size = (height: number, width = 420) => ({ width, height });
  function deferred() {
    const send = vi.fn();
    const { clock, tick } = frames();
    return { send, tick, resizes: deferShrinking(send, clock) };
  }

  it("sends the first size and every growth at once, a smaller size a frame later", () => {
    const { send, tick, resizes } = deferred();
    resizes.send(size(66));
    resizes.send(size(98));
    expect(send.mock.calls).toEqual([[size(66)], [size(98)]]);
    resizes.send(size(66));
    expect(send).toHaveBeenCalledTimes(2);
    tick();
    expect(send.mock.calls.at(-1)).toEqual([size(66)]);
    resizes.send(size(66, 300));
    tick();
    expect(send.mock.calls.at(-1)).toEqual([size(66, 300)]);
  });

  it.each([
    ["a smaller size", 80, 80],
    ["a larger size", 120, 120],
  ])("lets %s replace one still waiting, so the last size is the one kept", (_, next, last) => {
    const { send, tick, resizes } = deferred();
    resizes.send(size(98));
    resizes.send(size(90));
    resizes.send(size(next));
    tick();
    expect(send.mock.calls).toEqual([[size(98)], [size(last)]]);
  });

  it("sends nothing once cancelled", () => {
    const { send, tick, resizes } = deferred();
    resizes.send(size(98));
    resizes.send(size(66));
    resizes.cancel();
    tick();
    expect(send.mock.calls).toEqual([[size(98)]]);
  });
});

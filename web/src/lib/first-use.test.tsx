import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The module keeps whether the page has been used: each case starts from a fresh copy.
async function freshModules() {
  vi.resetModules();
  const { whenFirstUsed } = await import("./first-use");
  const { useWhenIdle } = await import("./hooks/useWhenIdle");
  return { whenFirstUsed, useWhenIdle };
}

const move = (x: number, y: number) =>
  window.dispatchEvent(new MouseEvent("pointermove", { screenX: x, screenY: y }));

describe("whenFirstUsed", () => {
  it.each([
    ["a key", () => window.dispatchEvent(new KeyboardEvent("keydown", { key: "Tab" }))],
    ["a press", () => window.dispatchEvent(new MouseEvent("pointerdown"))],
    ["a wheel turn", () => window.dispatchEvent(new WheelEvent("wheel", { deltaY: 40 }))],
    ["the pointer moving", () => (move(10, 10), move(12, 10))],
  ])("counts %s as use, once", async (_, use) => {
    const { whenFirstUsed } = await freshModules();
    const done = vi.fn();
    whenFirstUsed(done);
    expect(done).not.toHaveBeenCalled();
    use();
    use();
    expect(done).toHaveBeenCalledTimes(1);
  });

  it("does not count a pointer resting where it was, however often the engine repeats it", async () => {
    vi.useFakeTimers();
    const { whenFirstUsed } = await freshModules();
    const done = vi.fn();
    whenFirstUsed(done);
    move(300, 200);
    // The page starts; the engine goes on telling the same place.
    await vi.advanceTimersByTimeAsync(10_000);
    vi.useRealTimers();
    for (let i = 0; i < 5; i++) move(300, 200);
    expect(done).not.toHaveBeenCalled();
  });

  it("counts a pointer coming into the window once the page has started, at its first report", async () => {
    vi.useFakeTimers();
    const { whenFirstUsed } = await freshModules();
    const done = vi.fn();
    whenFirstUsed(done);
    await vi.advanceTimersByTimeAsync(10_000);
    vi.useRealTimers();
    move(760, 200);
    expect(done).toHaveBeenCalledTimes(1);
  });

  it("calls at once once used, and never after being called off", async () => {
    const { whenFirstUsed } = await freshModules();
    const calledOff = vi.fn();
    whenFirstUsed(calledOff)();
    window.dispatchEvent(new MouseEvent("pointerdown"));
    expect(calledOff).not.toHaveBeenCalled();
    const later = vi.fn();
    whenFirstUsed(later);
    expect(later).toHaveBeenCalledTimes(1);
  });
});

describe("useWhenIdle after first use", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("leaves the work undone in a window nobody uses, and does it when idle after use", async () => {
    const { useWhenIdle } = await freshModules();
    const work = vi.fn();
    function Readier() {
      useWhenIdle(work, { afterFirstUse: true });
      return null;
    }
    render(<Readier />);
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(work).not.toHaveBeenCalled();
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "a" }));
    expect(work).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(work).toHaveBeenCalledTimes(1);
  });
});

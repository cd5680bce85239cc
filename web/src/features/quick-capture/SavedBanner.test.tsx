import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SavedBanner } from "./SavedBanner";
import { useShownFor } from "./use-shown-for";

// The transitions the engine reports running on the banner. jsdom runs none and has no
// `getAnimations`; the banner then counts from its first frame, as an engine does where none runs.
let running: string[] | null = null;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "requestAnimationFrame"] });
  running = null;
  Object.defineProperty(HTMLElement.prototype, "getAnimations", {
    configurable: true,
    get: () => running && (() => running!.map((transitionProperty) => ({ transitionProperty }))),
  });
});

afterEach(() => {
  vi.useRealTimers();
  delete (HTMLElement.prototype as Partial<HTMLElement>).getAnimations;
});

let showBanner: () => void = () => {};
function Banner() {
  const { state, show, fullyShown } = useShownFor(1400);
  showBanner = show;
  return <SavedBanner state={state} onFullyShown={fullyShown} />;
}

const banner = () => screen.getByText("Saved successfully");
const state = () => [banner().dataset.state, banner().getAttribute("aria-hidden")];
const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const show = () => act(() => showBanner());
function end(type: "transitionend" | "transitioncancel", propertyName: string) {
  const event = Object.assign(new Event(type, { bubbles: true }), { propertyName });
  act(() => banner().dispatchEvent(event));
}

describe("the saved banner", () => {
  it("counts its 1400 ms from the end of its opening transitions, however late that is", () => {
    render(<Banner />);
    expect(state()).toEqual(["hidden", "true"]);
    running = ["max-height", "padding-top", "opacity"];
    show();
    running = [];
    // Frames starved: the opening has not ended long after its 200 ms.
    advance(5000);
    expect(state()).toEqual(["opening", "false"]);
    end("transitionend", "max-height");
    // One cut short has ended too; another property's end is not the opening's.
    end("transitioncancel", "padding-top");
    end("transitionend", "background-color");
    advance(5000);
    expect(state()).toEqual(["opening", "false"]);

    end("transitionend", "opacity");
    expect(state()).toEqual(["shown", "false"]);
    advance(1399);
    expect(state()).toEqual(["shown", "false"]);
    advance(1);
    expect(state()).toEqual(["hidden", "true"]);
  });

  it.each([
    ["no transition runs", []],
    ["the engine cannot tell", null],
  ])("counts from its first drawn frame where %s", (_, transitions) => {
    render(<Banner />);
    running = transitions;
    show();
    expect(state()).toEqual(["opening", "false"]);
    advance(16);
    expect(state()).toEqual(["shown", "false"]);
    advance(1399);
    expect(state()).toEqual(["shown", "false"]);
    advance(1);
    expect(state()).toEqual(["hidden", "true"]);
  });

  it("starts its time anew when shown again, while opening or while shown", () => {
    render(<Banner />);
    running = ["opacity"];
    show();
    show();
    end("transitionend", "opacity");
    expect(state()).toEqual(["shown", "false"]);

    // Already open: nothing transitions, so the next frame draws it whole again.
    running = [];
    advance(1000);
    show();
    advance(16);
    advance(1399);
    expect(state()).toEqual(["shown", "false"]);
    advance(1);
    expect(state()).toEqual(["hidden", "true"]);
  });
});

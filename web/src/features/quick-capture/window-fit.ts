export interface WindowSize {
  width: number;
  height: number;
}

/** The card keeps this much transparent margin on each side, where the edge strips sit. */
export const cardMargin = 6;

/**
 * The tallest the card may grow on a screen whose work area (`screen.availHeight`, the screen
 * less its panels) is this tall: with its margin, the window then fits the work area exactly,
 * the conversation scrolls inside the card and the input stays in view. Undefined when the
 * screen's size is unknown.
 */
export function cardMaxHeight(workAreaHeight: number): number | undefined {
  return workAreaHeight > 2 * cardMargin ? Math.floor(workAreaHeight) - 2 * cardMargin : undefined;
}

/** The window size, in whole CSS pixels, that holds a card of this size with its margin. */
export function windowSizeFor(cardWidth: number, cardHeight: number): WindowSize {
  return {
    width: Math.ceil(cardWidth + 2 * cardMargin),
    height: Math.ceil(cardHeight + 2 * cardMargin),
  };
}

/**
 * Turns card measurements into window sizes and hands on only those that differ from the last
 * one handed on. The card's transitions report a new size on every frame, most of which round
 * to the same window size. The size counts as sent before `send` runs, so a size the host
 * refused is not asked for again until the card changes.
 */
export function createWindowFitter(send: (size: WindowSize) => void) {
  let last: WindowSize = { width: 0, height: 0 };
  return (cardWidth: number, cardHeight: number): void => {
    const size = windowSizeFor(cardWidth, cardHeight);
    if (size.width === last.width && size.height === last.height) return;
    last = size;
    send(size);
  };
}

/** When a deferred call runs: it hands back what calls it off. */
export type FrameClock = (run: () => void) => () => void;

/**
 * Hands sizes on, a smaller one only at the next frame. The card is laid out smaller in the
 * window it has before the window follows, so the host can cut the window down together with
 * that smaller drawing, and it can only once the drawing has been made: a window cut down
 * before would show the larger card's drawing cut short. A size that follows one still waiting
 * replaces it, so the host always ends at the last size.
 */
export function deferShrinking(send: (size: WindowSize) => void, frames: FrameClock) {
  let sent: WindowSize | null = null;
  let waiting: (() => void) | null = null;
  const cancel = () => {
    waiting?.();
    waiting = null;
  };
  const sendNow = (size: WindowSize) => {
    waiting = null;
    sent = size;
    send(size);
  };
  return {
    send: (size: WindowSize): void => {
      cancel();
      const shrinking = sent !== null && (size.width < sent.width || size.height < sent.height);
      if (shrinking) waiting = frames(() => sendNow(size));
      else sendNow(size);
    },
    /** Drops a size still waiting for its frame. */
    cancel,
  };
}

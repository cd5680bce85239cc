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

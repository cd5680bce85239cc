import { useCallback, useRef } from "react";
import { dragWindow } from "./window-actions";

/**
 * How long after a press on the margin a loss of focus still belongs to the move. An X11
 * window manager takes the pointer and keyboard for the move, which the page sees as the
 * window losing focus; the focus comes back when the button is released.
 */
export const moveFocusGraceMs = 500;

/** Moving the window by its margin, without that move counting as leaving the window. */
export function useWindowMove() {
  const pressedAt = useRef(Number.NEGATIVE_INFINITY);

  const startMove = useCallback((startedByHost: boolean) => {
    pressedAt.current = performance.now();
    if (!startedByHost) dragWindow();
  }, []);

  const isStartingMove = useCallback(
    () => performance.now() - pressedAt.current < moveFocusGraceMs,
    [],
  );

  return { startMove, isStartingMove };
}

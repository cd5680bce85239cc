import { useLayoutEffect, type RefObject } from "react";

/**
 * Calls `onOutsidePress` for every mouse press outside `container`, but only
 * while `active`: the document-wide watch exists only as long as it is needed, from the drawing
 * that makes it active (a layout effect), so a press right after the opening one is heard.
 */
export function useOutsidePress(
  container: RefObject<HTMLElement | null>,
  active: boolean,
  onOutsidePress: () => void,
): void {
  useLayoutEffect(() => {
    if (!active) return;
    const onMouseDown = (event: MouseEvent) => {
      const inside = container.current?.contains(event.target as Node) ?? false;
      if (!inside) onOutsidePress();
    };
    document.addEventListener("mousedown", onMouseDown);
    return () => document.removeEventListener("mousedown", onMouseDown);
  }, [container, active, onOutsidePress]);
}

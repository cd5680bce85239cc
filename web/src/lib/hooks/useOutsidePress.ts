import { useEffect, type RefObject } from "react";

/**
 * Calls `onOutsidePress` for every mouse press outside `container`, but only
 * while `active`: the document-wide watch exists only as long as it is needed.
 */
export function useOutsidePress(
  container: RefObject<HTMLElement | null>,
  active: boolean,
  onOutsidePress: () => void,
): void {
  useEffect(() => {
    if (!active) return;
    const onMouseDown = (event: MouseEvent) => {
      const inside = container.current?.contains(event.target as Node) ?? false;
      if (!inside) onOutsidePress();
    };
    document.addEventListener("mousedown", onMouseDown);
    return () => document.removeEventListener("mousedown", onMouseDown);
  }, [container, active, onOutsidePress]);
}

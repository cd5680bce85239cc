import { useCallback, useLayoutEffect, useState, type RefObject } from "react";
import { edgeFades, type EdgeFades } from "./edge-fades";

/**
 * The fades of a sideways scroller, worked out when it first shows, on every scroll of the
 * row (call the returned `update`) and on every resize of the window.
 */
export function useEdgeFades(row: RefObject<HTMLElement | null>): [EdgeFades, () => void] {
  const [fades, setFades] = useState<EdgeFades>({ left: false, right: false });
  const update = useCallback(() => {
    const element = row.current;
    if (!element) return;
    const next = edgeFades(element);
    setFades((current) =>
      current.left === next.left && current.right === next.right ? current : next,
    );
  }, [row]);
  useLayoutEffect(() => {
    update();
    window.addEventListener("resize", update);
    return () => window.removeEventListener("resize", update);
  }, [update]);
  return [fades, update];
}

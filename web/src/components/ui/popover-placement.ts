import type { CSSProperties } from "react";

export interface Placement {
  /** Which side of the anchor the panel hangs on. Default "below". */
  side?: "below" | "above";
  /** "start": left edges aligned; "end": right edges aligned. Default "start". */
  align?: "start" | "end";
  /** The gap between anchor and panel, in px. Default 4. */
  offset?: number;
  /**
   * "absolute" (default) hangs the panel off the anchor and moves with it; "fixed" places it
   * on the screen where the anchor is when the panel opens, out of any clipping container.
   */
  strategy?: "absolute" | "fixed";
}

/** Where an absolutely placed panel goes: relative to the anchor, which is `relative`. */
export function anchoredStyle({ side = "below", align = "start", offset = 4 }: Placement) {
  const style: CSSProperties = { position: "absolute" };
  style[side === "below" ? "top" : "bottom"] = `calc(100% + ${offset}px)`;
  style[align === "start" ? "left" : "right"] = 0;
  return style;
}

/**
 * Where a fixed panel goes, from the anchor's box on the screen. An anchor that takes no room
 * (not laid out, say) cannot be measured: the panel then shows in the middle of the window.
 */
export function fixedStyle(
  anchor: DOMRect,
  { side = "below", align = "start", offset = 4 }: Placement,
  viewport: { width: number; height: number },
): CSSProperties {
  if (anchor.width === 0 && anchor.height === 0) {
    return { position: "fixed", top: "50%", left: "50%", transform: "translate(-50%, -50%)" };
  }
  const style: CSSProperties = { position: "fixed" };
  if (side === "below") style.top = anchor.bottom + offset;
  else style.bottom = viewport.height - anchor.top + offset;
  if (align === "start") style.left = anchor.left;
  else style.right = viewport.width - anchor.right;
  return style;
}

// The image block's size arithmetic: the first size of a newly loaded picture, and the size
// while a handle is dragged. The block stays anchored at its left and top edge, so a left or
// top handle dragged outwards grows the picture to the right or downwards.

export interface Size {
  width: number;
  height: number;
}

export type Handle =
  "top-left" | "top-right" | "bottom-left" | "bottom-right" | "top" | "bottom" | "left" | "right";

/** In drawing order; each with the pointer shape it shows. */
export const handles: readonly { handle: Handle; cursor: string }[] = [
  { handle: "top-left", cursor: "nw-resize" },
  { handle: "top-right", cursor: "ne-resize" },
  { handle: "bottom-left", cursor: "sw-resize" },
  { handle: "bottom-right", cursor: "se-resize" },
  { handle: "top", cursor: "n-resize" },
  { handle: "bottom", cursor: "s-resize" },
  { handle: "left", cursor: "w-resize" },
  { handle: "right", cursor: "e-resize" },
];

const smallest = 100;
const widestFirst = 600;

export function firstSize(naturalWidth: number, naturalHeight: number): Size {
  const width = Math.min(naturalWidth, widestFirst);
  return { width, height: Math.round(width / (naturalWidth / naturalHeight)) };
}

/** What a drag starts from: the set size, else 300 by 200. */
export function startSize(width: number | null, height: number | null): Size {
  return { width: width ?? 300, height: height ?? 200 };
}

/**
 * Sides move one dimension by the pointer's offset and are not rounded; corners scale both
 * by the larger of the two ratios, keeping the start's aspect ratio. Nothing goes below 100.
 */
export function resizedSize(handle: Handle, start: Size, dx: number, dy: number): Size {
  let width = start.width;
  let height = start.height;
  if (handle.endsWith("right")) width = Math.max(smallest, start.width + dx);
  if (handle.endsWith("left")) width = Math.max(smallest, start.width - dx);
  if (handle.startsWith("bottom")) height = Math.max(smallest, start.height + dy);
  if (handle.startsWith("top")) height = Math.max(smallest, start.height - dy);
  if (handle.includes("-")) {
    const factor = Math.max(width / start.width, height / start.height);
    width = Math.max(smallest, Math.round(start.width * factor));
    height = Math.max(smallest, Math.round(start.height * factor));
  }
  return { width, height };
}

/** "640 × 480": the label shown while the block is selected or resized. */
export function sizeLabel(size: Size): string {
  return `${Math.round(size.width)} × ${Math.round(size.height)}`;
}

import type { Page } from "playwright-core";

/**
 * The sRGB colour (as "#rrggbb") an element's background paints with, found by
 * painting its computed colour onto a canvas, so OKLCH tokens compare as hex.
 */
export function paintedBackground(page: Page, selector: string): Promise<string> {
  return page.evaluate((target) => {
    const element = document.querySelector(target);
    if (!element) throw new Error(`no element matches ${target}`);
    const context = document.createElement("canvas").getContext("2d");
    if (!context) throw new Error("no 2d canvas");
    context.fillStyle = getComputedStyle(element).backgroundColor;
    context.fillRect(0, 0, 1, 1);
    const [r, g, b] = context.getImageData(0, 0, 1, 1).data;
    return `#${[r, g, b].map((channel) => channel!.toString(16).padStart(2, "0")).join("")}`;
  }, selector);
}

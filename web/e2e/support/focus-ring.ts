import type { Locator } from "playwright-core";

/**
 * How many of the buttons in a row that scrolls sideways (and so clips) would have their focus
 * ring cut off: a ring lies 4 px outside its control, above and below, and before the first.
 */
export function ringsClippedBy(row: Locator): Promise<number> {
  return row.evaluate((element) => {
    const inside = element.getBoundingClientRect();
    const ring = 4 - 0.5;
    return [...element.querySelectorAll("button")].filter((control, index) => {
      const box = control.getBoundingClientRect();
      return (
        box.top - ring < inside.top ||
        box.bottom + ring > inside.bottom ||
        (index === 0 && box.left - ring < inside.left)
      );
    }).length;
  });
}

import type { ReactNode } from "react";
import { cx } from "../../lib/cx";

/**
 * For the scrolling region beneath a dock: whatever takes the keyboard focus is scrolled clear
 * of the dock (its band, box and strip are about 146 px tall), not left hidden behind it.
 */
export const clearOfBottomDock = "scroll-pb-40";

/** The same room in pixels, for what scrolls itself into view (an editor's caret). */
export const bottomDockClearancePx = 160;

/**
 * Pinned to the bottom of the page region, over the content: a band that fades the content out
 * and lets presses through to it, then a strip in `background` holding the dock's box.
 * `className` sets the stacking level.
 */
export function BottomDock({ className, children }: { className?: string; children: ReactNode }) {
  return (
    <div
      data-bottom-dock
      className={cx("pointer-events-none absolute inset-x-0 bottom-0", className)}
    >
      <div
        aria-hidden
        className="h-16 bg-linear-to-t from-background via-background/80 to-transparent"
      />
      <div className="pointer-events-auto bg-background px-8 pb-6">{children}</div>
    </div>
  );
}

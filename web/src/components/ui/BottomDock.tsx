import type { ReactNode } from "react";
import { cx } from "../../lib/cx";

/**
 * Pinned to the bottom of the page region, over the content: a band that fades the content out
 * and lets presses through to it, then a strip in `background` holding the dock's box.
 * `className` sets the stacking level.
 */
export function BottomDock({ className, children }: { className?: string; children: ReactNode }) {
  return (
    <div className={cx("pointer-events-none absolute inset-x-0 bottom-0", className)}>
      <div
        aria-hidden
        className="h-16 bg-linear-to-t from-background via-background/80 to-transparent"
      />
      <div className="pointer-events-auto bg-background px-8 pb-6">{children}</div>
    </div>
  );
}

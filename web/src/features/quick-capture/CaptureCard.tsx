import type { ReactNode, Ref } from "react";
import { cardMaxHeight } from "./window-fit";

/**
 * The card itself: all the quick-capture window shows, nearly opaque over whatever lies
 * behind the transparent window. Its size drives the window's size, and every change of it
 * animates. It never grows past the screen's work area: there the conversation scrolls and
 * the input stays in view.
 */
export function CaptureCard({ ref, children }: { ref: Ref<HTMLDivElement>; children: ReactNode }) {
  return (
    <div
      ref={ref}
      style={{ maxHeight: cardMaxHeight(window.screen.availHeight) }}
      className="flex w-[calc(100vw-12px)] max-w-[420px] flex-col overflow-hidden rounded-lg border border-black/10 bg-white/95 transition-all duration-200 ease-[cubic-bezier(0.4,0,0.2,1)] dark:border-white/10 dark:bg-capture-card-dark/98"
    >
      {children}
    </div>
  );
}

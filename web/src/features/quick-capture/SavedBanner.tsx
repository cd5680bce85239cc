import { useRef } from "react";
import { useFullyShown } from "./use-fully-shown";
import type { ShownState } from "./use-shown-for";

/**
 * The confirmation strip along the card's top; it folds away to nothing when hidden. Its
 * `data-state` tells when it is drawn whole ("shown"), which is when its time starts.
 */
export function SavedBanner({
  state,
  onFullyShown,
}: {
  state: ShownState;
  onFullyShown: () => void;
}) {
  const ref = useRef<HTMLDivElement>(null);
  useFullyShown(ref, state === "opening", onFullyShown);
  const hidden = state === "hidden";
  return (
    <div
      ref={ref}
      role="status"
      aria-hidden={hidden}
      data-state={state}
      className={`overflow-hidden bg-saved/14 px-4 text-[12px] leading-4 font-medium text-saved-text transition-all duration-200 ease-[cubic-bezier(0.4,0,0.2,1)] dark:bg-saved/12 dark:text-saved-text-dark ${
        hidden ? "max-h-0 py-0 opacity-0" : "max-h-12 py-2 opacity-100"
      }`}
    >
      Saved successfully
    </div>
  );
}

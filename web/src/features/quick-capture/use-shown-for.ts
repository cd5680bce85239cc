import { useCallback, useEffect, useState } from "react";

/** Hidden; opening until it is drawn whole; shown while its time runs. */
export type ShownState = "hidden" | "opening" | "shown";

export interface ShownFor {
  state: ShownState;
  /** Shows it, or, while it shows, starts its time anew once it is drawn whole again. */
  show: () => void;
  /** Called by what draws it, once it is drawn whole: its time starts now. */
  fullyShown: () => void;
}

/**
 * Something shown for `ms`, counted from the moment it is drawn whole rather than from the
 * call: on a busy machine frames can starve for longer than `ms`, and a clock started any
 * earlier could run out before anyone saw it whole.
 */
export function useShownFor(ms: number): ShownFor {
  const [state, setState] = useState<ShownState>("hidden");

  useEffect(() => {
    if (state !== "shown") return;
    const timer = setTimeout(() => setState("hidden"), ms);
    return () => clearTimeout(timer);
  }, [state, ms]);

  const show = useCallback(() => setState("opening"), []);
  const fullyShown = useCallback(
    () => setState((current) => (current === "opening" ? "shown" : current)),
    [],
  );
  return { state, show, fullyShown };
}

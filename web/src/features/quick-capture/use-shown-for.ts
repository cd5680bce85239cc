import { useCallback, useEffect, useState } from "react";

/**
 * Something shown for `ms`, counted from the first frame that draws it rather than from the
 * call: on a busy machine the call can come long before the next frame, and a clock started
 * then could run out before anyone saw it. Showing it again while shown starts the time anew.
 */
export function useShownFor(ms: number): [shown: boolean, show: () => void] {
  // Each showing is its own number, so a second one restarts the time; null while hidden.
  const [showing, setShowing] = useState<number | null>(null);

  useEffect(() => {
    if (showing === null) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => setShowing(null), ms);
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [showing, ms]);

  const show = useCallback(() => setShowing((current) => (current ?? 0) + 1), []);
  return [showing !== null, show];
}

import { useEffect, useState } from "react";

/**
 * False until the frame that draws the component with `ready` set has gone to the screen,
 * then true for good. For work that would hold that frame back and can follow it, as pictures
 * whose decoding takes the page's thread for a while.
 */
export function useAfterDrawn(ready: boolean): boolean {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    if (!ready || drawn) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    // The frame's callbacks run before it is painted; a task they post runs after it.
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => setDrawn(true), 0);
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [ready, drawn]);
  return drawn;
}

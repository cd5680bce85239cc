import { useEffect, useState } from "react";
import { afterNextPaint } from "../after-paint";

/**
 * False until the frame that draws the component with `ready` set has gone to the screen,
 * then true for good. For work that would hold that frame back and can follow it, as pictures
 * whose decoding takes the page's thread for a while.
 */
export function useAfterDrawn(ready: boolean): boolean {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    if (!ready || drawn) return;
    return afterNextPaint(() => setDrawn(true));
  }, [ready, drawn]);
  return drawn;
}

import { createContext, useContext, useEffect, useState } from "react";
import { afterNextPaint } from "../../lib/after-paint";

// The detail's own screenshot is what the user opened it for: it is fetched, decoded and drawn
// before the strip's thumbnails and the similar tiles ask for theirs. Each of those is a whole
// screenshot too, and drawing a dozen of them in the picture's first frame held that frame back
// by a quarter of a second on the first open.

/** False while the view's lead picture is still on its way: other pictures wait meanwhile. */
export const LeadPictureDrawn = createContext(true);

/** `address`, once the view's lead picture has been drawn; until then nothing to load. */
export function useAfterLeadPicture(address: string | null): string | undefined {
  const drawn = useContext(LeadPictureDrawn);
  return drawn && address ? address : undefined;
}

// A lead picture that never arrives (a stalled request) holds the others back no longer.
const longestWaitMs = 1500;

/**
 * Whether the lead picture at `address` has been drawn, and the call that says it was. No
 * address means no lead to wait for. A picture once drawn counts again when it comes back.
 */
export function useLeadPicture(address: string | null): {
  drawn: boolean;
  markDrawn: (address: string) => void;
} {
  const [drawnAddress, setDrawnAddress] = useState<string | null>(null);
  const drawn = address === null || drawnAddress === address;
  useEffect(() => {
    if (drawn) return;
    const timer = setTimeout(() => setDrawnAddress(address), longestWaitMs);
    return () => clearTimeout(timer);
  }, [drawn, address]);
  return { drawn, markDrawn: setDrawnAddress };
}

/**
 * Calls `done` after the frame that shows `image` decoded: when the decoding is over, the next
 * frame draws it, and the task after that frame comes once it was painted.
 */
export function afterDrawn(image: HTMLImageElement, done: () => void): () => void {
  let cancelled = false;
  let cancelPaint: (() => void) | undefined;
  const next = () => {
    if (!cancelled) cancelPaint = afterNextPaint(done);
  };
  // A picture that fails to decode has nothing more to draw; the others go on all the same.
  if (typeof image.decode === "function") image.decode().then(next, next);
  else next();
  return () => {
    cancelled = true;
    cancelPaint?.();
  };
}

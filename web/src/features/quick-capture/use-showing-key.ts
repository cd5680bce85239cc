import { useEffect, useState } from "react";

/**
 * A number that grows each time the document is hidden. The host keeps the card's window
 * when it closes and shows it again on the next press: a card keyed by this number starts
 * that next showing afresh, exactly as a new window would, and is ready before it is seen.
 */
export function useShowingKey(): number {
  const [key, setKey] = useState(0);
  useEffect(() => {
    const onVisibilityChange = () => {
      if (document.visibilityState === "hidden") setKey((current) => current + 1);
    };
    document.addEventListener("visibilitychange", onVisibilityChange);
    return () => document.removeEventListener("visibilitychange", onVisibilityChange);
  }, []);
  return key;
}

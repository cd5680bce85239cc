import { useEffect, useState } from "react";

/**
 * Makes the document see-through, so the transparent window shows only the card, and reports
 * when that is done. Margin, padding and overflow stay as set when the page goes away: only
 * the backgrounds belong to this window's look.
 */
export function useTransparentDocument(): boolean {
  const [mounted, setMounted] = useState(false);
  useEffect(() => {
    const root = document.documentElement.style;
    const body = document.body.style;
    root.background = "transparent";
    body.background = "transparent";
    body.margin = "0";
    body.padding = "0";
    body.overflow = "hidden";
    setMounted(true);
    return () => {
      root.background = "";
      body.background = "";
    };
  }, []);
  return mounted;
}

import { DAY_MS } from "./constants";

/** The visible duration in words: "3.5 days", "12 minutes". There are no singular forms. */
export function windowText(visibleMs: number): string {
  const days = visibleMs / DAY_MS;
  if (days >= 365) return `${(days / 365).toFixed(1)} years`;
  if (days >= 30) return `${(days / 30).toFixed(1)} months`;
  if (days >= 1) return `${days.toFixed(1)} days`;
  if (days >= 1 / 24) return `${(days * 24).toFixed(1)} hours`;
  return `${Math.round(days * 1440)} minutes`;
}

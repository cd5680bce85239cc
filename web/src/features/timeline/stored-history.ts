import type { UserInfo } from "../../client";
import type { FullTimelineRange } from "./model/pan-bounds";

const FIVE_DAYS_MS = 432_000_000;
const SEVEN_DAYS_MS = 604_800_000;

/**
 * The span of the stored history: from the oldest snapshot, or five days back when that is
 * later, missing or unreadable, to now.
 */
export function storedHistoryRange(
  info: UserInfo | null | undefined,
  now: number,
): FullTimelineRange {
  const fiveDaysAgo = now - FIVE_DAYS_MS;
  const raw = info?.oldest_snapshot;
  const oldest = typeof raw === "string" || typeof raw === "number" ? new Date(raw).getTime() : NaN;
  const start = Number.isFinite(oldest) ? Math.min(oldest, fiveDaysAgo) : fiveDaysAgo;
  return { start: new Date(start), end: new Date(now) };
}

/** When the service cannot say: the last seven days. */
export function fallbackHistoryRange(now: number): FullTimelineRange {
  return { start: new Date(now - SEVEN_DAYS_MS), end: new Date(now) };
}

import { useEffect, useMemo } from "react";
import { memoryApi, type UserInfo } from "../../client";
import { useMemoryQuery, type MemoryQuery } from "../../lib/data";
import type { FullTimelineRange } from "./model/pan-bounds";
import { pageLog } from "./page-log";
import { fallbackHistoryRange, storedHistoryRange } from "./stored-history";

export interface StoredHistory {
  range: FullTimelineRange | null;
  /** The question itself: the page's first look at the service. */
  look: MemoryQuery<UserInfo>;
}

/** The span of everything the service holds, asked for once when the page opens. */
export function useStoredHistory(): StoredHistory {
  const userInfo = useMemoryQuery((signal) => memoryApi.getUserInfo({ signal }), [], {
    failureLog: "Failed to load user info:",
  });
  const { status, data } = userInfo;
  useEffect(() => {
    if (status === "success") pageLog.userInfo(data);
  }, [status, data]);
  const range = useMemo(() => {
    if (status === "success") return storedHistoryRange(data, Date.now());
    if (status === "error") return fallbackHistoryRange(Date.now());
    return null;
  }, [status, data]);
  return { range, look: userInfo };
}

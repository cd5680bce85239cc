import { useEffect, useMemo } from "react";
import { memoryApi } from "../../client";
import { useMemoryQuery } from "../../lib/data";
import type { FullTimelineRange } from "./model/pan-bounds";
import { pageLog } from "./page-log";
import { fallbackHistoryRange, storedHistoryRange } from "./stored-history";

/** The span of everything the service holds, asked for once when the page opens. */
export function useStoredHistory(): FullTimelineRange | null {
  const userInfo = useMemoryQuery((signal) => memoryApi.getUserInfo({ signal }), [], {
    failureLog: "Failed to load user info:",
  });
  const { status, data } = userInfo;
  useEffect(() => {
    if (status === "success") pageLog.userInfo(data);
  }, [status, data]);
  return useMemo(() => {
    if (status === "success") return storedHistoryRange(data, Date.now());
    if (status === "error") return fallbackHistoryRange(Date.now());
    return null;
  }, [status, data]);
}

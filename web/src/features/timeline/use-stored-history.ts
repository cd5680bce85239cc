import { useEffect, useMemo } from "react";
import { isServiceUnreachable, memoryApi, type ServiceUnreachableError } from "../../client";
import { useMemoryQuery } from "../../lib/data";
import type { FullTimelineRange } from "./model/pan-bounds";
import { pageLog } from "./page-log";
import { fallbackHistoryRange, storedHistoryRange } from "./stored-history";

export interface StoredHistory {
  range: FullTimelineRange | null;
  /** Set when the question found no service at all. */
  unreachable: ServiceUnreachableError | null;
  reload(): void;
}

/** The span of everything the service holds, asked for once when the page opens. */
export function useStoredHistory(): StoredHistory {
  const userInfo = useMemoryQuery((signal) => memoryApi.getUserInfo({ signal }), [], {
    failureLog: "Failed to load user info:",
  });
  const { status, data, error, reload } = userInfo;
  useEffect(() => {
    if (status === "success") pageLog.userInfo(data);
  }, [status, data]);
  const range = useMemo(() => {
    if (status === "success") return storedHistoryRange(data, Date.now());
    if (status === "error") return fallbackHistoryRange(Date.now());
    return null;
  }, [status, data]);
  return { range, unreachable: isServiceUnreachable(error) ? error : null, reload };
}

import { memoryApi, type RangeQuery, type Snapshot } from "../../client";
import { useMemoryQuery } from "../../lib/data";
import { highlightsQuery, keptHighlights, newestRecent, recentQuery } from "./ranges";

export interface HomeList {
  snapshots: Snapshot[];
  loading: boolean;
}

/**
 * One of the page's two loads, started once when the page opens: its window ends at the moment
 * it starts. A failure is logged and leaves the list empty; leaving the page abandons the load.
 */
function useRangeList(
  query: (now: number) => RangeQuery,
  keep: (snapshots: Snapshot[]) => Snapshot[],
  failureLog: string,
): HomeList {
  const load = useMemoryQuery(
    async (signal) =>
      keep((await memoryApi.getSnapshotsByRange(query(Date.now()), { signal })).snapshots),
    [],
    { failureLog },
  );
  return { snapshots: load.data ?? [], loading: load.status === "loading" };
}

/** The two loads run side by side and fail independently. */
export function useHomeLoads(): { recent: HomeList; highlights: HomeList } {
  return {
    recent: useRangeList(recentQuery, newestRecent, "Failed to load recent memories:"),
    highlights: useRangeList(highlightsQuery, keptHighlights, "Failed to load composite memories:"),
  };
}

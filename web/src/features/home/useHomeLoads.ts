import {
  isServiceUnreachable,
  memoryApi,
  type RangeQuery,
  type ServiceUnreachableError,
  type Snapshot,
} from "../../client";
import { useMemoryQuery, useOnForgotten } from "../../lib/data";
import { highlightsQuery, keptHighlights, newestRecent, recentQuery } from "./ranges";

export interface HomeList {
  snapshots: Snapshot[];
  loading: boolean;
  /** Set when the load found no service at all, which is no empty list. */
  unreachable: ServiceUnreachableError | null;
  reload(): void;
}

/**
 * One of the page's two loads, started when the page opens (and again after a forgetting): its window ends at the moment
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
    // Module-level functions: the load starts once, when the page opens.
    [query, keep],
    { failureLog },
  );
  // Loaded again once moments are forgotten, so the page never shows one.
  useOnForgotten(load.reload);
  return {
    snapshots: load.data ?? [],
    loading: load.status === "loading",
    unreachable: isServiceUnreachable(load.error) ? load.error : null,
    reload: load.reload,
  };
}

export interface HomeLoads {
  recent: HomeList;
  highlights: HomeList;
  /** When either load found no service: where it was looked for. */
  unreachable: ServiceUnreachableError | null;
  /** Both loads again. */
  retry(): void;
}

/** The two loads run side by side and fail independently. */
export function useHomeLoads(): HomeLoads {
  const recent = useRangeList(recentQuery, newestRecent, "Failed to load recent memories:");
  const highlights = useRangeList(
    highlightsQuery,
    keptHighlights,
    "Failed to load composite memories:",
  );
  return {
    recent,
    highlights,
    unreachable: recent.unreachable ?? highlights.unreachable,
    retry() {
      recent.reload();
      highlights.reload();
    },
  };
}

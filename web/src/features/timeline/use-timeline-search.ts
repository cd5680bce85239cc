import { useRef, useState } from "react";
import { memoryApi, type Snapshot, type SnapshotList } from "../../client";
import { isForgotten, useMemoryRequest, useOnForgotten } from "../../lib/data";
import type { PriorityFilter } from "../../views/breadcrumbs/breadcrumb-item";
import type { SearchFailure } from "../../views/search/SearchBar";
import { pageLog } from "./page-log";
import { priorityById, priorityFilter, prioritySearchQuery } from "./priorities";

export interface TimelineSearch {
  snapshots: Snapshot[];
  searchQuery: string;
  isLoading: boolean;
  activePriorityFilter: PriorityFilter | null;
  /** For the search bar. */
  onSearchStart(): void;
  onSearchResults(snapshots: Snapshot[], query: string, failure?: SearchFailure): void;
  onRemovePriorityFilter(): void;
  /** A priority's "View Memories". */
  searchPriority(id: string): void;
}

const GOAL_SEARCH = { k: 30, threshold: 0.3, include_stats: true, include_image: true };

/**
 * What the timeline shows and which search produced it. The newest search wins: a priority
 * search started while another runs abandons the earlier one, and a text search overtaken by a
 * priority search has its late answer dropped, so the chip and the dots always agree.
 * `onNewList` runs whenever the list is replaced (the page leaves its detail trail then), and
 * `onSearchEnded` hears how: the newest search's query (a priority's too) and its failure, or
 * "" when the box was emptied or the filter removed.
 */
export function useTimelineSearch(
  onNewList: () => void,
  onSearchEnded: (query: string, failure?: SearchFailure) => void,
): TimelineSearch {
  const [snapshots, setSnapshots] = useState<Snapshot[]>([]);
  const [searchQuery, setSearchQuery] = useState("");
  const [isLoading, setIsLoading] = useState(false);
  const [activePriorityFilter, setActivePriorityFilter] = useState<PriorityFilter | null>(null);
  const prioritySearch = useMemoryRequest<SnapshotList>({
    failureLog: "❌ Priority search failed:",
  });

  // Every search start takes the next number; only the newest one's answer is shown.
  const newest = useRef({ number: 0, kind: "none" as "none" | "text" | "priority" });
  const runningText = useRef<number | null>(null);
  const start = (kind: "text" | "priority") => {
    newest.current = { number: newest.current.number + 1, kind };
    return newest.current.number;
  };

  // Forgotten moments leave the axis at once; the rest of the list stays as it was.
  useOnForgotten((forgotten) =>
    setSnapshots((list) => list.filter((snapshot) => !isForgotten(snapshot, forgotten))),
  );

  /** Shows `list` for `query`; `ended` is what the search said, when it is not that query. */
  const show = (
    list: Snapshot[],
    query: string,
    ended: { query: string; failure?: SearchFailure } = { query },
  ) => {
    setSnapshots(list);
    setSearchQuery(query);
    onSearchEnded(ended.query, ended.failure);
    onNewList();
  };

  const searchPriority = async (id: string) => {
    const search = start("priority");
    pageLog.priorityStarting(id);
    setIsLoading(true);
    const priority = priorityById(id);
    setActivePriorityFilter(priority ? priorityFilter(priority) : null);
    const outcome = await prioritySearch.run((signal) =>
      memoryApi.searchByGoalId(id, GOAL_SEARCH, { signal }),
    );
    if (outcome.status === "aborted" || search !== newest.current.number) return;
    if (outcome.status === "success") {
      const list = outcome.data.snapshots ?? [];
      pageLog.priorityAnswered(id, list.length);
      show(list, prioritySearchQuery(id));
    } else {
      show([], "", {
        query: prioritySearchQuery(id),
        failure: { error: outcome.error, retry: () => void searchPriority(id) },
      });
    }
    setIsLoading(false);
  };

  return {
    snapshots,
    searchQuery,
    isLoading,
    activePriorityFilter,

    onSearchStart() {
      runningText.current = start("text");
      setIsLoading(true);
    },

    onSearchResults(list, query, failure) {
      const search = runningText.current;
      runningText.current = null;
      if (search !== null && search !== newest.current.number) return;
      if (search === null) {
        // The box was emptied: that is the newest word, and no older answer may land after it.
        start("text");
        prioritySearch.reset();
      }
      setIsLoading(false);
      show(list, query, { query, failure });
    },

    onRemovePriorityFilter() {
      pageLog.filterRemoved();
      if (newest.current.kind === "priority") {
        prioritySearch.reset();
        setIsLoading(false);
      }
      setActivePriorityFilter(null);
      show([], "");
    },

    searchPriority,
  };
}

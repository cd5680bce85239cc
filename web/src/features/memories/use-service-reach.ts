import { useCallback, useState } from "react";
import { memoryApi } from "../../client";
import { useMemoryQuery } from "../../lib/data";
import type { SearchFailure } from "../../views/search/SearchBar";
import { unreachableFrom, type Unreachable } from "../../views/service-unreachable/unreachable";

export interface ServiceReach {
  /** The first look (or a retry's) is under way and no search has spoken since. */
  checking: boolean;
  /** Set while the newest word is that nothing answers. */
  unreachable: Unreachable | null;
  /** The search bar reported: a search's end, or the query emptied. */
  searchEnded(query: string, failure?: SearchFailure): void;
}

/**
 * Whether the memory service answers, as the page shows it. Before any search the page has
 * nothing of its own to ask, so it looks once on arrival (the health check, the cheapest
 * request there is): a stopped service must not pass for an empty history until the first
 * search fails. After that the newest search has the word.
 */
export function useServiceReach(): ServiceReach {
  const look = useMemoryQuery((signal) => memoryApi.healthCheck({ signal }), [], {
    failureLog: "Failed to reach the memory service:",
  });
  // What the newest search found out; null until one has, and again once a retry looks afresh.
  const [searched, setSearched] = useState<{ unreachable: Unreachable | null } | null>(null);
  const { reload } = look;
  const lookAgain = useCallback(() => {
    setSearched(null);
    reload();
  }, [reload]);

  const searchEnded = useCallback(
    (query: string, failure?: SearchFailure) => {
      if (query.trim() !== "") {
        setSearched({
          unreachable: failure ? unreachableFrom(failure.error, failure.retry) : null,
        });
        return;
      }
      // Emptying the box asks nothing, so the last word stands; its Retry can no longer repeat
      // the search that is gone, so it looks afresh.
      setSearched((last) =>
        last?.unreachable ? { unreachable: { ...last.unreachable, retry: lookAgain } } : last,
      );
    },
    [lookAgain],
  );

  return {
    checking: searched === null && look.status === "loading",
    unreachable: searched ? searched.unreachable : unreachableFrom(look.error, lookAgain),
    searchEnded,
  };
}

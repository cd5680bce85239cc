import { useCallback, useLayoutEffect, useRef, useState } from "react";
import type { QueryState } from "../../lib/data";
import type { SearchFailure } from "../search/SearchBar";
import { unreachableFrom, type Unreachable } from "./unreachable";

/** The question a page asks on arrival, before any search of its own. */
export interface FirstLook {
  status: QueryState<unknown>["status"];
  error?: unknown;
  reload(): void;
}

export interface ServiceReach {
  /** The first look (or a retry's) is under way and no search has spoken since. */
  checking: boolean;
  /** Set while the newest word is that nothing answers. */
  unreachable: Unreachable | null;
  /** A search ended (a query's or a priority's), or the query or filter was emptied (""). */
  searchEnded(query: string, failure?: SearchFailure): void;
}

/**
 * Whether the memory service answers, as the page shows it. Before any search the page has
 * only its first look to go by: a stopped service must not pass for an empty history until the
 * first search fails. After that the newest search has the word, and emptying the box (which
 * asks nothing) leaves it standing: a service that answered a search is not unreachable again
 * because the box was cleared.
 */
export function useServiceReach(firstLook: FirstLook): ServiceReach {
  // What the newest search found out; null until one has, and again once a retry looks afresh.
  const [searched, setSearched] = useState<{ unreachable: Unreachable | null } | null>(null);
  const { reload, status, error } = firstLook;
  const lookAgain = useCallback(() => {
    setSearched(null);
    reload();
  }, [reload]);
  // Read when a search ends, which may be in a callback of a render long gone.
  const firstFoundNone = useRef(false);
  useLayoutEffect(() => {
    firstFoundNone.current = status === "error" && unreachableFrom(error, reload) !== null;
  });

  const searchEnded = useCallback(
    (query: string, failure?: SearchFailure) => {
      if (query.trim() !== "") {
        const unreachable = failure ? unreachableFrom(failure.error, failure.retry) : null;
        setSearched({ unreachable });
        // The service answers now, so what the first look could not get (the timeline's stored
        // history) is asked for again; the search keeps the word whatever that answer is.
        if (!unreachable && firstFoundNone.current) reload();
        return;
      }
      // Its Retry can no longer repeat the search that is gone, so it looks afresh.
      setSearched((last) =>
        last?.unreachable ? { unreachable: { ...last.unreachable, retry: lookAgain } } : last,
      );
    },
    [lookAgain, reload],
  );

  return {
    checking: searched === null && status === "loading",
    unreachable: searched ? searched.unreachable : unreachableFrom(error, lookAgain),
    searchEnded,
  };
}

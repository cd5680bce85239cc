import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type DependencyList,
} from "react";
import { idle, loading, type LoadOptions, type Loader, type QueryState } from "./query-state";
import { useMemoryRequest } from "./use-memory-request";

export interface QueryOptions extends LoadOptions {
  /** While false nothing loads and the state is "idle"; turning it on loads. Default true. */
  enabled?: boolean;
}

export type MemoryQuery<T> = QueryState<T> & {
  /** Loads the same key again (a "Try again" button). Does nothing while disabled. */
  reload(): void;
};

const sameKey = (a: DependencyList, b: DependencyList) =>
  a.length === b.length && a.every((value, index) => Object.is(value, b[index]));

/**
 * Loads what the view shows, keyed by `deps` (as an effect's dependencies): it loads on mount
 * and whenever a dependency changes, aborting the load before it, and aborts on unmount. The
 * state always belongs to the current key: the render in which the key changes already reads
 * "loading", so an earlier key's data or late answer never shows for the new one.
 *
 *     const recent = useMemoryQuery((signal) => memoryApi.getSnapshotsByRange(range, { signal }),
 *       [range.start_date], { failureLog: "Failed to fetch recent memories:" });
 */
export function useMemoryQuery<T>(
  load: Loader<T>,
  deps: DependencyList,
  options: QueryOptions = {},
): MemoryQuery<T> {
  const { enabled = true, failureLog } = options;
  const request = useMemoryRequest<T>({ failureLog });
  const { run, reset } = request;

  // The loader of the latest render, so a reload uses the current closure.
  const latest = useRef(load);
  useLayoutEffect(() => {
    latest.current = load;
  });

  const key = [enabled, ...deps];
  const [shownKey, setShownKey] = useState<DependencyList>(key);
  const keyChanged = !sameKey(shownKey, key);
  if (keyChanged) setShownKey(key);

  useEffect(() => {
    if (!enabled) return;
    void run((signal) => latest.current(signal));
    return reset;
  }, key); // the caller's dependency list, and `enabled`

  const reload = useCallback(() => {
    if (enabled) void run((signal) => latest.current(signal));
  }, [enabled, run]);

  // Until the effect has started the load for a new key, the request still holds the old
  // key's state (or none yet).
  const state: QueryState<T> = !enabled
    ? idle
    : keyChanged || request.status === "idle"
      ? loading
      : request;
  return { status: state.status, data: state.data, error: state.error, reload } as MemoryQuery<T>;
}

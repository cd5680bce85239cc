import { useCallback, useLayoutEffect, useRef, type DependencyList } from "react";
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
  // The key whose load the request's state belongs to, noted when the effect starts that load.
  // Every render before then (the one that changes the key, and any React commits before the
  // effect runs) must not show the old key's answer, which the request still holds.
  const startedKey = useRef<DependencyList | null>(null);

  // In a layout effect, so the load starts with the drawing that shows its spinner instead of
  // a frame later, where the framework runs plain effects.
  useLayoutEffect(() => {
    if (!enabled) return;
    startedKey.current = key;
    void run((signal) => latest.current(signal));
    return reset;
    // The caller's dependency list, checked where it is written (the lint names this hook),
    // and `enabled`: a list the rule cannot read here.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, key);

  const reload = useCallback(() => {
    if (enabled) void run((signal) => latest.current(signal));
  }, [enabled, run]);

  const started = startedKey.current !== null && sameKey(startedKey.current, key);
  const state: QueryState<T> = !enabled
    ? idle
    : !started || request.status === "idle"
      ? loading
      : request;
  return { status: state.status, data: state.data, error: state.error, reload } as MemoryQuery<T>;
}

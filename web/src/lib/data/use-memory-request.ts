import { useCallback, useEffect, useRef, useState } from "react";
import {
  asError,
  idle,
  loading,
  type LoadOptions,
  type Loader,
  type QueryState,
  type RunOutcome,
} from "./query-state";

export type MemoryRequest<T> = QueryState<T> & {
  /**
   * Starts `loader`, abandoning (aborting) the run before it, and resolves with how it ended.
   * Only the newest run's answer reaches the state; leaving the view aborts it too.
   */
  run(loader: Loader<T>): Promise<RunOutcome<T>>;
  /** Abandons any run and returns to "idle". */
  reset(): void;
};

/**
 * A load the user starts: a search on Enter, a retry button. For a load that follows what the
 * view shows (an id, a page), use `useMemoryQuery`, which is built on this.
 */
export function useMemoryRequest<T>(options: LoadOptions = {}): MemoryRequest<T> {
  const { failureLog } = options;
  const [state, setState] = useState<QueryState<T>>(idle);
  const current = useRef<AbortController | null>(null);

  useEffect(() => () => current.current?.abort(), []);

  const run = useCallback(
    async (loader: Loader<T>): Promise<RunOutcome<T>> => {
      current.current?.abort();
      const controller = new AbortController();
      current.current = controller;
      setState(loading);
      try {
        const data = await loader(controller.signal);
        // A loader that ignores its signal can still answer late: that answer is dropped.
        if (controller.signal.aborted) return { status: "aborted" };
        setState({ status: "success", data, error: undefined });
        return { status: "success", data };
      } catch (failure) {
        if (controller.signal.aborted) return { status: "aborted" };
        const error = asError(failure);
        if (failureLog !== undefined) console.error(failureLog, failure);
        setState({ status: "error", data: undefined, error });
        return { status: "error", error };
      } finally {
        if (current.current === controller) current.current = null;
      }
    },
    [failureLog],
  );

  const reset = useCallback(() => {
    current.current?.abort();
    current.current = null;
    setState(idle);
  }, []);

  return { ...state, run, reset };
}

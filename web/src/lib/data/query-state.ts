// What a view sees of one load from the memory service.

export type QueryState<T> =
  /** Nothing asked yet: a lazy query before it is enabled, or a request before its first run. */
  | { status: "idle"; data: undefined; error: undefined }
  | { status: "loading"; data: undefined; error: undefined }
  | { status: "error"; data: undefined; error: Error }
  | { status: "success"; data: T; error: undefined };

/** How one run of a loader ended; "aborted" when a newer run or leaving the view superseded it. */
export type RunOutcome<T> =
  { status: "success"; data: T } | { status: "error"; error: Error } | { status: "aborted" };

/** Loads one thing; the signal aborts when the answer is no longer wanted. */
export type Loader<T> = (signal: AbortSignal) => Promise<T>;

export interface LoadOptions {
  /**
   * Written to the console with the error when a load fails, as every page reports its failed
   * requests: for example "Failed to load detail view data:". Abandoned loads are not failures.
   */
  failureLog?: string;
}

export const idle = { status: "idle", data: undefined, error: undefined } as const;
export const loading = { status: "loading", data: undefined, error: undefined } as const;

export function asError(failure: unknown): Error {
  return failure instanceof Error ? failure : new Error(String(failure));
}

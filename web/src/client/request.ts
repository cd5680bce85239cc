import { buildAddress } from "./address";
import { isRecord } from "./json";
import { log } from "./log";
import type { QueryParams } from "./parameters";
import type { ApiErrorBody } from "./records";

export type FetchLike = (input: string, init: RequestInit) => Promise<Response>;

/** How the operations reach the service. */
export interface Transport {
  baseUrl: string;
  fetch: FetchLike;
  timeLimitMs: number;
}

/** What a caller may add to any request. */
export interface RequestOptions {
  /**
   * Aborting it abandons the request: it fails at once with an "AbortError", the fetch is
   * aborted, and nothing is logged as a fetch error (the caller moved on; nothing went wrong).
   */
  signal?: AbortSignal;
}

/** A request that had no complete answer within its time limit. */
export class RequestTimedOutError extends Error {
  override readonly name = "RequestTimedOutError";
  constructor() {
    super("Request timed out");
  }
}

/**
 * No answer from the service at all: nothing listens, the network refused, or it took the
 * connection and never answered within the time limit (a hung service). A view shows it as a
 * service it cannot reach, never as an empty history.
 */
export class ServiceUnreachableError extends Error {
  override readonly name = "ServiceUnreachableError";
  /** Where the service was looked for. */
  readonly address: string;
  constructor(address: string, cause: unknown) {
    super(`Can't reach the memory service at ${address}`, { cause });
    this.address = address;
  }
}

/** True for a failure that came from finding no service to talk to. */
export function isServiceUnreachable(failure: unknown): failure is ServiceUnreachableError {
  return failure instanceof ServiceUnreachableError;
}

/** The failure of a request its caller abandoned. */
function abandoned(signal: AbortSignal): Error {
  const reason: unknown = signal.reason;
  return reason instanceof Error
    ? reason
    : new DOMException("The operation was aborted.", "AbortError");
}

/** True for the failure of a request whose caller aborted it. */
export function isAbortError(failure: unknown): boolean {
  return failure instanceof Error && failure.name === "AbortError";
}

/**
 * Runs `work` with a signal that aborts after `ms` or when `caller` aborts, failing at that
 * moment (a `RequestTimedOutError`, or the abort) even if whatever `work` waits on ignores the
 * signal. A caller that has already aborted gets its failure without `work` running.
 */
export function withTimeLimit<T>(
  ms: number,
  work: (signal: AbortSignal) => Promise<T>,
  caller?: AbortSignal,
): Promise<T> {
  if (caller?.aborted) return Promise.reject(abandoned(caller));
  const controller = new AbortController();
  let timer: ReturnType<typeof setTimeout> | undefined;
  let onCallerAbort = () => {};
  const expiry = new Promise<never>((_, reject) => {
    timer = setTimeout(() => {
      reject(new RequestTimedOutError());
      controller.abort();
    }, ms);
    onCallerAbort = () => {
      reject(abandoned(caller!));
      controller.abort(caller!.reason);
    };
    caller?.addEventListener("abort", onCallerAbort, { once: true });
  });
  return Promise.race([work(controller.signal), expiry]).finally(() => {
    clearTimeout(timer);
    caller?.removeEventListener("abort", onCallerAbort);
  });
}

/**
 * GETs a service path and decodes its JSON answer, logging each step. Every failure (no
 * connection, an error answer, a success body that is not JSON, the time limit) is logged as a
 * fetch error and reaches the caller as an `Error`; no answer within the time limit is a
 * `ServiceUnreachableError`, like no connection. A request the caller aborted fails with its
 * abort and is not logged.
 */
export async function requestJson<T>(
  transport: Transport,
  segments: readonly string[],
  params?: QueryParams,
  options: RequestOptions = {},
): Promise<T> {
  try {
    const address = buildAddress(transport.baseUrl, segments, params);
    log.fetching(address);
    return await withTimeLimit(
      transport.timeLimitMs,
      async (signal) => {
        let response: Response;
        try {
          response = await transport.fetch(address, {
            method: "GET",
            headers: { "Content-Type": "application/json" },
            signal,
          });
        } catch (failure) {
          // fetch rejects only when no answer came at all; an abort is the caller's own doing.
          if (signal.aborted) throw failure;
          throw new ServiceUnreachableError(transport.baseUrl, failure);
        }
        log.responseStatus(response.status, response.statusText);
        if (!response.ok) {
          const body = await errorBody(response);
          log.apiError(body);
          throw new Error(errorMessage(body, response.statusText));
        }
        const data: unknown = await response.json();
        log.responseData(data);
        return data as T;
      },
      options.signal,
    );
  } catch (failure) {
    if (options.signal?.aborted) throw abandoned(options.signal);
    const reason =
      failure instanceof RequestTimedOutError
        ? new ServiceUnreachableError(transport.baseUrl, failure)
        : failure;
    log.fetchError(reason);
    throw reason instanceof Error ? reason : new Error("An unknown error occurred");
  }
}

/** GETs an image's bytes, with their media type. Logs nothing beyond the address. */
export function requestImage(
  transport: Transport,
  address: string,
  options: RequestOptions = {},
): Promise<Blob> {
  return withTimeLimit(
    transport.timeLimitMs,
    async (signal) => {
      const response = await transport.fetch(address, { method: "GET", signal });
      if (!response.ok) throw new Error("Failed to fetch image: " + response.statusText);
      return response.blob();
    },
    options.signal,
  );
}

/** The error answer's body, or one made up from the status when it is not JSON. */
async function errorBody(response: Response): Promise<unknown> {
  try {
    return await response.json();
  } catch {
    const substitute: ApiErrorBody = {
      detail: [{ loc: [], msg: response.statusText, type: "unknown" }],
    };
    return substitute;
  }
}

/** The first detail's `msg` when the body has one, else the status text. */
function errorMessage(body: unknown, statusText: string): string {
  const detail = isRecord(body) ? body.detail : undefined;
  const first: unknown = Array.isArray(detail) ? detail[0] : undefined;
  const msg = isRecord(first) ? first.msg : undefined;
  return typeof msg === "string" && msg !== "" ? msg : statusText;
}

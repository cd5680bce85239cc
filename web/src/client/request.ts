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

const timeoutMessage = "Request timed out";

/**
 * Runs `work` with a signal that aborts after `ms`, failing with "Request timed out" at that
 * moment even if whatever `work` waits on ignores the signal.
 */
export function withTimeLimit<T>(
  ms: number,
  work: (signal: AbortSignal) => Promise<T>,
): Promise<T> {
  const controller = new AbortController();
  let timer: ReturnType<typeof setTimeout> | undefined;
  const expiry = new Promise<never>((_, reject) => {
    timer = setTimeout(() => {
      reject(new Error(timeoutMessage));
      controller.abort();
    }, ms);
  });
  return Promise.race([work(controller.signal), expiry]).finally(() => clearTimeout(timer));
}

/**
 * GETs a service path and decodes its JSON answer, logging each step. Every failure (no
 * connection, an error answer, a success body that is not JSON, the time limit) is logged as a
 * fetch error and reaches the caller as an `Error`.
 */
export async function requestJson<T>(
  transport: Transport,
  segments: readonly string[],
  params?: QueryParams,
): Promise<T> {
  try {
    const address = buildAddress(transport.baseUrl, segments, params);
    log.fetching(address);
    return await withTimeLimit(transport.timeLimitMs, async (signal) => {
      const response = await transport.fetch(address, {
        method: "GET",
        headers: { "Content-Type": "application/json" },
        signal,
      });
      log.responseStatus(response.status, response.statusText);
      if (!response.ok) {
        const body = await errorBody(response);
        log.apiError(body);
        throw new Error(errorMessage(body, response.statusText));
      }
      const data: unknown = await response.json();
      log.responseData(data);
      return data as T;
    });
  } catch (failure) {
    log.fetchError(failure);
    throw failure instanceof Error ? failure : new Error("An unknown error occurred");
  }
}

/** GETs an image's bytes, with their media type. Logs nothing beyond the address. */
export function requestImage(transport: Transport, address: string): Promise<Blob> {
  return withTimeLimit(transport.timeLimitMs, async (signal) => {
    const response = await transport.fetch(address, { method: "GET", signal });
    if (!response.ok) throw new Error("Failed to fetch image: " + response.statusText);
    return response.blob();
  });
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

// The requests that change what the service does or holds: the recorder's switches and
// forgetting. Reading stays in `memory-api.ts`; these share its address.
import { buildAddress } from "./address";
import { configuredBaseUrl, controlTimeLimitMs } from "./config";
import { isRecord } from "./json";
import type { QueryParams } from "./parameters";
import { withTimeLimit, type FetchLike, type RequestOptions } from "./request";

/** `GET /recorder`: what a recording service reports of itself. */
export interface RecorderStatus {
  state: "recording" | "paused";
  /** ISO-8601: when it entered this state. */
  since?: string;
  /** Moments stored since local midnight. */
  today?: number;
  /** Captures left unread because reading fell behind. */
  dropped?: number;
  excluded_apps?: string[];
  excluded_titles?: string[];
  /** Why it paused itself (a full disk), when it did. */
  reason?: string;
}

/** How the service answered a control request. */
export type ControlAnswer<T> =
  | { kind: "answer"; value: T }
  /** 404: no such thing here (no recorder; a moment already gone). */
  | { kind: "absent" }
  /** No answer at all: the service is stopped or elsewhere. */
  | { kind: "unreachable"; message: string }
  /** An answer that refuses: its status and what the service said. */
  | { kind: "refused"; status: number; message: string };

export interface MemoryControl {
  recorderStatus(request?: RequestOptions): Promise<ControlAnswer<RecorderStatus>>;
  pauseRecorder(request?: RequestOptions): Promise<ControlAnswer<RecorderStatus>>;
  resumeRecorder(request?: RequestOptions): Promise<ControlAnswer<RecorderStatus>>;
  /** Forgets one moment: its row, its place in search and its picture. */
  forgetSnapshot(snapshotId: string, request?: RequestOptions): Promise<ControlAnswer<Forgotten>>;
  /** Forgets every moment captured from `start` (inclusive) to `end` (exclusive). */
  forgetBetween(
    start: Date,
    end: Date,
    request?: RequestOptions,
  ): Promise<ControlAnswer<Forgotten>>;
}

/** The answer of a forgetting request: how many moments went. */
export interface Forgotten {
  deleted: number;
}

export interface MemoryControlOptions {
  baseUrl?: string;
  fetch?: FetchLike;
  timeLimitMs?: number;
}

function detailText(body: unknown): string | undefined {
  const detail = isRecord(body) ? body.detail : undefined;
  if (typeof detail === "string") return detail;
  const first: unknown = Array.isArray(detail) ? detail[0] : undefined;
  const msg = isRecord(first) ? first.msg : undefined;
  return typeof msg === "string" ? msg : undefined;
}

export function createMemoryControl(options: MemoryControlOptions = {}): MemoryControl {
  const baseUrl = options.baseUrl ?? configuredBaseUrl();
  const fetch: FetchLike = options.fetch ?? ((input, init) => globalThis.fetch(input, init));
  const timeLimitMs = options.timeLimitMs ?? controlTimeLimitMs;

  // No failure is logged: a service without a recorder answers 404 on every look, and that is
  // an answer, not an error.
  async function send<T>(
    method: "GET" | "POST" | "DELETE",
    segments: readonly string[],
    params: QueryParams | undefined,
    request: RequestOptions = {},
  ): Promise<ControlAnswer<T>> {
    const address = buildAddress(baseUrl, segments, params);
    let response: Response;
    try {
      response = await withTimeLimit(
        timeLimitMs,
        (signal) => fetch(address, { method, signal }),
        request.signal,
      );
    } catch (failure) {
      if (request.signal?.aborted) throw failure;
      return { kind: "unreachable", message: `Can't reach the memory service at ${baseUrl}` };
    }
    const body: unknown = await response.json().catch(() => undefined);
    if (response.status === 404) return { kind: "absent" };
    if (!response.ok) {
      const message = detailText(body) ?? (response.statusText || `status ${response.status}`);
      return { kind: "refused", status: response.status, message };
    }
    return { kind: "answer", value: body as T };
  }

  const iso = (date: Date) => date.toISOString();
  return {
    recorderStatus: (request) => send("GET", ["recorder"], undefined, request),
    pauseRecorder: (request) => send("POST", ["recorder", "pause"], undefined, request),
    resumeRecorder: (request) => send("POST", ["recorder", "resume"], undefined, request),
    forgetSnapshot: (snapshotId, request) =>
      send("DELETE", ["snapshots", snapshotId], undefined, request),
    forgetBetween: (start, end, request) =>
      send("DELETE", ["snapshots"], { start: iso(start), end: iso(end) }, request),
  };
}

/** The one control every page changes the service through. */
export const memoryControl: MemoryControl = createMemoryControl();

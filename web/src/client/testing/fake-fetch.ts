// A stand-in for `fetch` that records every request and answers from a script, so tests can
// check addresses and headers and play any answer, failure or silence.
import type { FetchLike } from "../request";

export interface RecordedRequest {
  url: string;
  init: RequestInit;
}

export type Answer = (request: RecordedRequest) => Response | Promise<Response>;

export interface FakeFetch {
  fetch: FetchLike;
  requests: RecordedRequest[];
  /** The recorded addresses, in the order they were requested. */
  urls(): string[];
}

export function fakeFetch(answer: Answer = () => jsonAnswer({})): FakeFetch {
  const requests: RecordedRequest[] = [];
  return {
    requests,
    urls: () => requests.map((request) => request.url),
    fetch: (url, init) => {
      const request = { url, init };
      requests.push(request);
      return Promise.resolve().then(() => answer(request));
    },
  };
}

export function jsonAnswer(body: unknown, status = 200, statusText = "OK"): Response {
  return textAnswer(JSON.stringify(body), status, statusText, "application/json");
}

export function textAnswer(
  body: string,
  status = 200,
  statusText = "OK",
  contentType = "text/plain",
): Response {
  return new Response(body, {
    status,
    statusText,
    headers: { "Content-Type": contentType },
  });
}

/** An answer that never comes, except as the abort failure when the request's signal fires. */
export function silence(request: RecordedRequest): Promise<Response> {
  return new Promise((_, reject) => {
    request.init.signal?.addEventListener("abort", () =>
      reject(new DOMException("The operation was aborted.", "AbortError")),
    );
  });
}

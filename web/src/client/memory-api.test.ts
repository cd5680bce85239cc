import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createMemoryApi } from "./memory-api";
import type { MemoryApi } from "./memory-api-types";
import { isServiceUnreachable, RequestTimedOutError } from "./request";
import { fakeFetch, jsonAnswer, silence, textAnswer, type FakeFetch } from "./testing/fake-fetch";

const base = "http://127.0.0.1:8000";

let console_: {
  log: ReturnType<typeof vi.spyOn>;
  error: ReturnType<typeof vi.spyOn>;
};

beforeEach(() => {
  console_ = {
    log: vi.spyOn(console, "log").mockImplementation(() => {}),
    error: vi.spyOn(console, "error").mockImplementation(() => {}),
  };
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
});

function apiWith(fake: FakeFetch, baseUrl = base): MemoryApi {
  return createMemoryApi({ baseUrl, fetch: fake.fetch });
}

/** An answer every JSON operation accepts. */
const anything = () => jsonAnswer({ results: [], snapshots: [], similar: [] });

describe("addresses", () => {
  it.each<[string, (api: MemoryApi) => Promise<unknown>, string]>([
    ["getRoot", (api) => api.getRoot(), "/"],
    ["healthCheck", (api) => api.healthCheck(), "/health"],
    ["getUserInfo", (api) => api.getUserInfo(), "/me"],
    [
      "getSnapshotsByRange, every field in the caller's order",
      (api) =>
        api.getSnapshotsByRange({
          start_date: "2024-01-08T09:30:00.000Z",
          end_date: "2024-01-15T09:30:00.000Z",
          k: 10,
          include_image: true,
          include_stats: false,
        }),
      "/snapshots/range?start_date=2024-01-08T09%3A30%3A00.000Z&end_date=2024-01-15T09%3A30%3A00.000Z&k=10&include_image=true&include_stats=false",
    ],
    [
      "getSnapshotsByRange sends 0 and the empty text, skips absent fields",
      (api) =>
        api.getSnapshotsByRange({
          k: 0,
          start_date: "",
          include_image: undefined,
        }),
      "/snapshots/range?k=0&start_date=",
    ],
    [
      "search with a map: form encoding, null and undefined skipped",
      (api) =>
        api.search({
          q: "coffee & code: notes",
          k: null,
          types: "snapshot",
          x: undefined,
        }),
      "/search?q=coffee+%26+code%3A+notes&types=snapshot",
    ],
    [
      "searchSnapshots",
      (api) => api.searchSnapshots({ query: "budget review", k: 30 }),
      "/search?q=budget+review&k=30&types=snapshot",
    ],
    [
      "searchSnapshots without k",
      (api) => api.searchSnapshots({ query: "budget" }),
      "/search?q=budget&types=snapshot",
    ],
    [
      "searchSnapshots with an empty start date",
      (api) => api.searchSnapshots({ query: "budget", k: 30, start_date: "" }),
      "/search?q=budget&k=30&types=snapshot",
    ],
    [
      "searchSnapshots sends dates as epoch milliseconds and never its other options",
      (api) =>
        api.searchSnapshots({
          query: "budget",
          k: 5,
          start_date: "2024-01-01T00:00:00Z",
          end_date: "2024-01-02T00:00:00.000Z",
          threshold: 0.3,
          include_stats: true,
          include_image: true,
        }),
      "/search?q=budget&k=5&types=snapshot&start=1704067200000&end=1704153600000",
    ],
    [
      "searchByGoalId with k 0",
      (api) => api.searchByGoalId("goal_learning", { k: 0 }),
      "/search?q=goal%3Agoal_learning&k=30&types=snapshot",
    ],
    [
      "searchByGoalId without options",
      (api) => api.searchByGoalId("goal_learning"),
      "/search?q=goal%3Agoal_learning&k=30&types=snapshot",
    ],
    [
      "searchByGoalId with every option",
      (api) =>
        api.searchByGoalId("goal_career_growth", {
          k: 12,
          threshold: 0.9,
          include_stats: true,
          include_image: true,
        }),
      "/search?q=goal%3Agoal_career_growth&k=12&types=snapshot",
    ],
    ["getSnapshot", (api) => api.getSnapshot("snap-17"), "/snapshots/snap-17"],
    [
      "getSnapshot with both options",
      (api) =>
        api.getSnapshot("snap-17", {
          include_image: true,
          include_stats: true,
        }),
      "/snapshots/snap-17?include_image=true&include_stats=true",
    ],
    [
      "getSnapshot sends only options that are true",
      (api) =>
        api.getSnapshot("snap-17", {
          include_image: false,
          include_stats: true,
        }),
      "/snapshots/snap-17?include_stats=true",
    ],
    ["getEpisode", (api) => api.getEpisode("ep 4"), "/episodes/ep%204"],
    [
      "getSimilar with kind and identifier only",
      (api) => api.getSimilar("snapshot", "snap-17"),
      "/search/similar?snapshot_id=snap-17&k=10",
    ],
    [
      "getSimilar with a threshold of 0",
      (api) => api.getSimilar("snapshot", "snap-17", 5, 0),
      "/search/similar?snapshot_id=snap-17&k=5&threshold=0",
    ],
    [
      "getSimilar with a threshold and no k",
      (api) => api.getSimilar("snapshot", "snap-17", undefined, 0.4),
      "/search/similar?snapshot_id=snap-17&k=10&threshold=0.4",
    ],
    [
      "an identifier stays one path segment",
      (api) => api.getSnapshot("a/../b?c#d"),
      "/snapshots/a%2F..%2Fb%3Fc%23d",
    ],
    ["getImage", (api) => api.getImage({ filename: "shot 1.png" }), "/images/shot%201.png"],
  ])("%s", async (_, call, path) => {
    const fake = fakeFetch(anything);
    await call(apiWith(fake));
    expect(fake.urls()).toEqual([base + path]);
  });

  it("sends everything to the root of a baseUrl that carries a path", async () => {
    const fake = fakeFetch(anything);
    const api = apiWith(fake, "http://memory.local:9000/api/v1/?x=1#top");
    await api.searchSnapshots({ query: "budget", k: 30 });
    await api.getSnapshot("snap-17");
    expect(fake.urls()).toEqual([
      "http://memory.local:9000/search?q=budget&k=30&types=snapshot",
      "http://memory.local:9000/snapshots/snap-17",
    ]);
  });

  it("gives an image's address without fetching it, and logs it", () => {
    const fake = fakeFetch();
    const url = apiWith(fake).getImageUrl({ filename: "C:\\shots\\a.png" });
    expect(url).toBe(base + "/images/C%3A%5Cshots%5Ca.png");
    expect(fake.requests).toEqual([]);
    expect(console_.log.mock.calls).toEqual([["🌐 Built URL:", url]]);
  });

  it("refuses an identifier that would climb out of its path", async () => {
    const fake = fakeFetch();
    await expect(apiWith(fake).getEpisode("..")).rejects.toThrow('Not a usable identifier: ".."');
    expect(fake.requests).toEqual([]);
    expect(console_.error).toHaveBeenCalledWith("🔥 Fetch error:", expect.any(Error));
  });

  it("rejects a date option that is not a date-time, before any request", async () => {
    const fake = fakeFetch();
    await expect(
      apiWith(fake).searchSnapshots({
        query: "budget",
        end_date: "last Tuesday",
      }),
    ).rejects.toThrow('Not a date-time: "last Tuesday"');
    expect(fake.requests).toEqual([]);
  });
});

describe("requests", () => {
  it("sends a GET with a JSON content type and logs every step", async () => {
    const data = { status: "healthy" };
    const fake = fakeFetch(() => jsonAnswer(data));
    await expect(apiWith(fake).healthCheck()).resolves.toEqual(data);

    const { init } = fake.requests[0]!;
    expect(init.method).toBe("GET");
    expect(init.headers).toEqual({ "Content-Type": "application/json" });
    expect(init.body).toBeUndefined();
    expect(init.credentials).toBeUndefined();
    expect(console_.log.mock.calls).toEqual([
      ["🌐 Built URL:", base + "/health"],
      ["🚀 Fetching:", base + "/health"],
      ["📥 Response status:", 200, "OK"],
      ["📦 Response data:", data],
    ]);
    expect(console_.error).not.toHaveBeenCalled();
  });

  it("fetches an image's bytes without extra headers", async () => {
    const fake = fakeFetch(
      () =>
        new Response(new Uint8Array([137, 80, 78, 71]), {
          headers: { "Content-Type": "image/png" },
        }),
    );
    const image = await apiWith(fake).getImage({ filename: "a.png" });
    expect(image.type).toBe("image/png");
    expect([...new Uint8Array(await image.arrayBuffer())]).toEqual([137, 80, 78, 71]);
    expect(fake.requests[0]!.init.headers).toBeUndefined();
    expect(console_.log.mock.calls).toEqual([["🌐 Built URL:", base + "/images/a.png"]]);
  });
});

describe("failures", () => {
  const validation = {
    detail: [
      {
        loc: ["query", "k"],
        msg: "value is not a valid integer",
        type: "type_error",
      },
    ],
  };
  const substitute = (statusText: string) => ({
    detail: [{ loc: [], msg: statusText, type: "unknown" }],
  });

  it.each<[string, () => Response, string, unknown]>([
    [
      "first detail's msg",
      () => jsonAnswer(validation, 422, "Unprocessable Entity"),
      "value is not a valid integer",
      validation,
    ],
    [
      "detail as a text",
      () => jsonAnswer({ detail: "Snapshot not found" }, 404, "Not Found"),
      "Not Found",
      { detail: "Snapshot not found" },
    ],
    [
      "empty msg",
      () => jsonAnswer({ detail: [{ msg: "" }] }, 500, "Internal Server Error"),
      "Internal Server Error",
      { detail: [{ msg: "" }] },
    ],
    [
      "empty detail list",
      () => jsonAnswer({ detail: [] }, 400, "Bad Request"),
      "Bad Request",
      { detail: [] },
    ],
    ["JSON null", () => jsonAnswer(null, 503, "Service Unavailable"), "Service Unavailable", null],
    [
      "body not JSON",
      () => textAnswer("<h1>Bad gateway</h1>", 502, "Bad Gateway", "text/html"),
      "Bad Gateway",
      substitute("Bad Gateway"),
    ],
    [
      "empty body",
      () => textAnswer("", 500, "Internal Server Error"),
      "Internal Server Error",
      substitute("Internal Server Error"),
    ],
  ])("an error answer (%s) fails with its message", async (_, answer, message, body) => {
    const fake = fakeFetch(answer);
    const failure = await apiWith(fake)
      .getSnapshot("snap-17")
      .catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toBe(message);
    expect(console_.error.mock.calls).toEqual([
      ["⚠️ API error:", body],
      ["🔥 Fetch error:", failure],
    ]);
    expect(console_.log).not.toHaveBeenCalledWith("📦 Response data:", expect.anything());
  });

  it.each<[string, () => Response]>([
    ["not JSON", () => textAnswer("<html>ok</html>", 200, "OK", "text/html")],
    ["empty", () => textAnswer("", 200, "OK")],
  ])("a success answer whose body is %s fails with the parse error", async (_, answer) => {
    const failure = await apiWith(fakeFetch(answer))
      .getUserInfo()
      .catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(SyntaxError);
    expect(console_.error.mock.calls).toEqual([["🔥 Fetch error:", failure]]);
  });

  it.each([
    ["the platform's network error", new TypeError("Failed to fetch")],
    ["a rejection that is no error object", "connection reset"],
  ])("tells %s apart as no service at the address, keeping the cause", async (_, cause) => {
    const failure = await apiWith(fakeFetch(() => Promise.reject(cause)))
      .healthCheck()
      .catch((e: unknown) => e);
    expect(isServiceUnreachable(failure)).toBe(true);
    expect(failure).toMatchObject({
      address: "http://127.0.0.1:8000",
      message: "Can't reach the memory service at http://127.0.0.1:8000",
      cause,
    });
    expect(console_.error.mock.calls).toEqual([["🔥 Fetch error:", failure]]);
  });

  it("counts an error answer as a service that is there", async () => {
    const failure = await apiWith(fakeFetch(() => textAnswer("down", 503, "Service Unavailable")))
      .healthCheck()
      .catch((e: unknown) => e);
    expect(isServiceUnreachable(failure)).toBe(false);
  });

  it("fails a search whose answer has no results, logging nothing extra", async () => {
    const fake = fakeFetch(() => jsonAnswer({ total: 3 }));
    await expect(apiWith(fake).searchSnapshots({ query: "budget" })).rejects.toThrow(TypeError);
    expect(console_.error).not.toHaveBeenCalled();
  });

  it("fails an image answer outside 2xx with the status text, logging nothing", async () => {
    const fake = fakeFetch(() => textAnswer("missing", 404, "Not Found"));
    await expect(apiWith(fake).getImage({ filename: "a.png" })).rejects.toThrow(
      new Error("Failed to fetch image: Not Found"),
    );
    expect(console_.error).not.toHaveBeenCalled();
  });
});

describe("searchSnapshots mapping", () => {
  it("copies the named fields, moves image_path into image_url and reports the total", async () => {
    const hit = {
      memory_id: "mem-1",
      snapshot_id: "snap-1",
      episode_id: null,
      timestamp: "2024-01-15T15:05:00Z",
      captured_at: "2024-01-15T15:05:01Z",
      title: "Quarterly budget",
      summary: "Reviewed the budget.\nSent comments.",
      bullets: ["Travel is over"],
      tags: ["finance"],
      entities: ["Acme"],
      window_title: "Budget.xlsx",
      url: "https://sheets.example/budget",
      similarity: 0.82,
      vector_score: 0.7,
      bm25_score: 11.2,
      app: "Sheets",
      image_path: "/var/memory/shots/snap-1.png",
      rank_debug: { terms: 2 },
    };
    const fake = fakeFetch(() => jsonAnswer({ results: [hit, { title: "bare" }], total: 41 }));
    const list = await apiWith(fake).searchSnapshots({
      query: "budget",
      k: 30,
    });

    const { image_path, rank_debug, ...named } = hit;
    expect(list).toEqual({
      snapshots: [{ ...named, image_url: image_path }, { title: "bare" }],
      stats: { total_snapshots: 41 },
    });
    expect(list.snapshots[1]).not.toHaveProperty("image_url");
  });

  it("keeps an empty answer empty", async () => {
    const fake = fakeFetch(() => jsonAnswer({ results: [] }));
    const list = await apiWith(fake).searchByGoalId("goal_learning", { k: 30 });
    expect(list.snapshots).toEqual([]);
  });

  it("logs a goal search with its options", async () => {
    const options = { k: 0, include_image: true };
    await apiWith(fakeFetch(anything)).searchByGoalId("goal_learning", options);
    expect(console_.log.mock.calls.slice(0, 2)).toEqual([
      ["🎯 Searching by goal ID:", "goal_learning"],
      ["📋 Additional params:", options],
    ]);
  });
});

describe("time limit", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });

  /** A service that took the connection and never answered: where it was looked for. */
  const hung = (failure: unknown) => {
    if (!isServiceUnreachable(failure)) throw new Error(`not unreachable: ${String(failure)}`);
    expect(failure.message).toBe(`Can't reach the memory service at ${base}`);
    expect(failure.address).toBe(base);
    expect(failure.cause).toEqual(new RequestTimedOutError());
  };

  it("fails a request with no answer after 10 seconds as an unreachable service, and aborts it", async () => {
    const fake = fakeFetch(silence);
    const pending = createMemoryApi({
      baseUrl: base,
      fetch: fake.fetch,
    }).healthCheck();
    const settled = vi.fn();
    pending.then(settled, settled);

    await vi.advanceTimersByTimeAsync(9_999);
    expect(settled).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    hung(await pending.catch((e: unknown) => e));
    expect(fake.requests[0]!.init.signal?.aborted).toBe(true);
    expect(console_.error.mock.calls).toHaveLength(1);
    expect(console_.error.mock.calls[0]![0]).toBe("🔥 Fetch error:");
    hung(console_.error.mock.calls[0]![1]);
  });

  it("also covers a body that never finishes, and image requests", async () => {
    const endless = () => new Response(new ReadableStream({ start() {} }), { status: 200 });
    const api = apiWith(fakeFetch(endless));
    const json = api.getUserInfo().catch((e: unknown) => e);
    const image = api.getImage({ filename: "a.png" }).catch((e: unknown) => e);
    await vi.advanceTimersByTimeAsync(10_000);
    hung(await json);
    expect(await image).toEqual(new RequestTimedOutError());
  });

  it("leaves no timer behind once a request settles", async () => {
    const api = apiWith(fakeFetch(anything));
    await api.healthCheck();
    await api.getImage({ filename: "a.png" });
    await apiWith(fakeFetch(() => textAnswer("", 500, "Internal Server Error")))
      .healthCheck()
      .catch(() => {});
    expect(vi.getTimerCount()).toBe(0);
  });

  it("can be given another limit", async () => {
    const api = createMemoryApi({
      baseUrl: base,
      fetch: fakeFetch(silence).fetch,
      timeLimitMs: 50,
    });
    const failure = api.getRoot().catch((e: unknown) => e);
    await vi.advanceTimersByTimeAsync(50);
    hung(await failure);
  });
});

describe("abandoning a request", () => {
  const abortError = expect.objectContaining({ name: "AbortError" });

  it("aborts the fetch and fails at once with the abort, logging no fetch error", async () => {
    const fake = fakeFetch(silence);
    const caller = new AbortController();
    const pending = apiWith(fake).searchSnapshots({ query: "notes" }, { signal: caller.signal });
    await Promise.resolve();
    caller.abort();
    await expect(pending).rejects.toEqual(abortError);
    expect(fake.requests[0]!.init.signal?.aborted).toBe(true);
    expect(console_.error).not.toHaveBeenCalled();
  });

  it("wins over an answer that ignores the abort, and sends nothing when already aborted", async () => {
    const late = fakeFetch(() => new Promise<Response>(() => {}));
    const caller = new AbortController();
    const pending = apiWith(late).getImage({ filename: "a.png" }, { signal: caller.signal });
    caller.abort();
    await expect(pending).rejects.toEqual(abortError);

    const unsent = fakeFetch(anything);
    await expect(apiWith(unsent).getUserInfo({ signal: caller.signal })).rejects.toEqual(
      abortError,
    );
    expect(unsent.requests).toEqual([]);
  });

  it("passes the signal through every operation that builds on another", async () => {
    const fake = fakeFetch(silence);
    const caller = new AbortController();
    const api = apiWith(fake);
    const { signal } = caller;
    const pending = [
      api.searchByGoalId("goal_learning", {}, { signal }),
      api.getSnapshot("snap-1", {}, { signal }),
      api.getEpisode("ep-1", { signal }),
      api.getSimilar("snapshot", "snap-1", 10, 0.4, { signal }),
      api.getSnapshotsByRange({ k: 1 }, { signal }),
    ].map((request) => request.catch((failure: unknown) => failure));
    await Promise.resolve();
    caller.abort();
    for (const failure of await Promise.all(pending)) expect(failure).toEqual(abortError);
    expect(fake.requests.map((request) => request.init.signal?.aborted)).toEqual(
      Array(5).fill(true),
    );
  });
});

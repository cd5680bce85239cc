import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createMemoryApi } from "./memory-api";
import type { SearchResult } from "./records";
import { fakeFetch, jsonAnswer, textAnswer, type RecordedRequest } from "./testing/fake-fetch";

const base = "http://127.0.0.1:8000";
const detail = { snapshot_id: "snap-1", title: "Quarterly budget", app: "Sheets" };
const episode = {
  episode_id: "ep-1",
  snapshots: [{ snapshot_id: "snap-0" }, { snapshot_id: "snap-1" }],
};
const similar = [{ snapshot_id: "snap-9", similarity: 0.71 }];

/** A service that knows one snapshot, its episode and its neighbours. */
function service(request: RecordedRequest): Response {
  const { pathname } = new URL(request.url);
  if (pathname === "/snapshots/snap-1") return jsonAnswer(detail);
  if (pathname === "/episodes/ep-1") return jsonAnswer(episode);
  if (pathname === "/search/similar") return jsonAnswer({ similar });
  return jsonAnswer({ detail: "Not found" }, 404, "Not Found");
}

const fullItem: SearchResult = {
  snapshot_id: "snap-1",
  episode_id: "ep-1",
  image_path: "/var/memory/shots/snap-1.png",
  title: "Budget",
};

let warn: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation(() => {});
  warn = vi.spyOn(console, "warn").mockImplementation(() => {});
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("loadDetailViewData", () => {
  it("starts the three loads at once, in order, and gathers them", async () => {
    const fake = fakeFetch(service);
    const loading = createMemoryApi({ baseUrl: base, fetch: fake.fetch }).loadDetailViewData(
      fullItem,
    );
    // All three are on the wire before any answer has been read.
    expect(fake.urls()).toEqual([
      base + "/snapshots/snap-1?include_image=true&include_stats=true",
      base + "/episodes/ep-1",
      base + "/search/similar?snapshot_id=snap-1&k=10&threshold=0.4",
    ]);
    expect(await loading).toEqual({
      imageUrl: base + "/images/snap-1.png",
      snapshot: detail,
      episode,
      similar,
    });
    expect(warn).not.toHaveBeenCalled();
  });

  it.each<[string, SearchResult, string[], object]>([
    [
      "an item with only an episode loads the episode only",
      { episode_id: "ep-1", title: "Budget" },
      ["/episodes/ep-1"],
      { imageUrl: null, snapshot: null, episode, similar: [] },
    ],
    [
      "an item without image_path still loads the rest",
      { snapshot_id: "snap-1", episode_id: "ep-1" },
      [
        "/snapshots/snap-1?include_image=true&include_stats=true",
        "/episodes/ep-1",
        "/search/similar?snapshot_id=snap-1&k=10&threshold=0.4",
      ],
      { imageUrl: null, snapshot: detail, episode, similar },
    ],
    [
      "empty identifiers count as absent",
      { snapshot_id: "", episode_id: "", image_path: "" },
      [],
      { imageUrl: null, snapshot: null, episode: null, similar: [] },
    ],
    [
      "a null episode_id loads no episode",
      { snapshot_id: "snap-1", episode_id: null, image_path: "snap-1.png" },
      [
        "/snapshots/snap-1?include_image=true&include_stats=true",
        "/search/similar?snapshot_id=snap-1&k=10&threshold=0.4",
      ],
      { imageUrl: base + "/images/snap-1.png", snapshot: detail, episode: null, similar },
    ],
  ])("%s", async (_, item, paths, data) => {
    const fake = fakeFetch(service);
    const api = createMemoryApi({ baseUrl: base, fetch: fake.fetch });
    expect(await api.loadDetailViewData(item)).toEqual(data);
    expect(fake.urls()).toEqual(paths.map((path) => base + path));
  });

  it.each<[string, string, string, object]>([
    [
      "details",
      "/snapshots/snap-1",
      "Failed to fetch snapshot details:",
      { snapshot: null, episode, similar },
    ],
    [
      "the episode",
      "/episodes/ep-1",
      "Failed to fetch episode:",
      { snapshot: detail, episode: null, similar },
    ],
    [
      "the similar items",
      "/search/similar",
      "Failed to fetch similar items:",
      { snapshot: detail, episode, similar: [] },
    ],
  ])(
    "when %s fail, that part falls back and the rest stand",
    async (_, failing, warning, parts) => {
      const fake = fakeFetch((request) =>
        new URL(request.url).pathname === failing
          ? textAnswer("", 500, "Internal Server Error")
          : service(request),
      );
      const api = createMemoryApi({ baseUrl: base, fetch: fake.fetch });
      expect(await api.loadDetailViewData(fullItem)).toEqual({
        imageUrl: base + "/images/snap-1.png",
        ...parts,
      });
      expect(warn.mock.calls).toEqual([[warning, new Error("Internal Server Error")]]);
    },
  );

  it("fails as no service when no part reached one, but stands on any part that did", async () => {
    const offline = fakeFetch(() => Promise.reject(new TypeError("Failed to fetch")));
    const down = createMemoryApi({ baseUrl: base, fetch: offline.fetch });
    await expect(down.loadDetailViewData(fullItem)).rejects.toMatchObject({
      name: "ServiceUnreachableError",
      address: base,
    });

    const half = fakeFetch((request) =>
      new URL(request.url).pathname === "/search/similar"
        ? Promise.reject(new TypeError("Failed to fetch"))
        : service(request),
    );
    const api = createMemoryApi({ baseUrl: base, fetch: half.fetch });
    expect(await api.loadDetailViewData(fullItem)).toMatchObject({ snapshot: detail, similar: [] });
  });

  it("leaves similar missing when the answer has no list", async () => {
    const fake = fakeFetch((request) =>
      new URL(request.url).pathname === "/search/similar" ? jsonAnswer({}) : service(request),
    );
    const data = await createMemoryApi({ baseUrl: base, fetch: fake.fetch }).loadDetailViewData(
      fullItem,
    );
    expect(data.similar).toBeUndefined();
    expect(data.snapshot).toEqual(detail);
  });

  it("fails as a whole only when the image address cannot be built", async () => {
    const fake = fakeFetch(service);
    const api = createMemoryApi({ baseUrl: base, fetch: fake.fetch });
    await expect(api.loadDetailViewData({ ...fullItem, image_path: "shots/.." })).rejects.toThrow(
      'Not a usable identifier: ".."',
    );
    expect(fake.requests).toEqual([]);
  });

  it("goes through the api object's own operations", async () => {
    const api = createMemoryApi({ baseUrl: base, fetch: fakeFetch(service).fetch });
    vi.spyOn(api, "getEpisode").mockResolvedValue({ snapshots: [] });
    expect((await api.loadDetailViewData(fullItem)).episode).toEqual({ snapshots: [] });
  });
});

describe("an abandoned detail load", () => {
  it("fails with the abort instead of falling back, and warns nothing", async () => {
    const fake = fakeFetch(() => new Promise<Response>(() => {}));
    const caller = new AbortController();
    const api = createMemoryApi({ baseUrl: base, fetch: fake.fetch });
    const pending = api.loadDetailViewData(fullItem, { signal: caller.signal });
    await Promise.resolve();
    caller.abort();
    await expect(pending).rejects.toMatchObject({ name: "AbortError" });
    expect(fake.requests).toHaveLength(3);
    expect(warn).not.toHaveBeenCalled();
  });
});

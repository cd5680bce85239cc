import { buildAddress } from "./address";
import { configuredBaseUrl, requestTimeLimitMs } from "./config";
import { loadDetailViewData } from "./detail-loader";
import { log } from "./log";
import type {
  GoalSearchOptions,
  ImageRef,
  QueryParams,
  RangeQuery,
  SnapshotDetailOptions,
  SnapshotSearchOptions,
} from "./parameters";
import type {
  DetailViewData,
  Episode,
  SearchResponse,
  SearchResult,
  SimilarResponse,
  SnapshotDetail,
  SnapshotList,
  SnapshotStats,
  UserInfo,
} from "./records";
import { requestImage, requestJson, type FetchLike, type Transport } from "./request";
import { epochMilliseconds, snapshotListFromSearch } from "./search-mapping";

/**
 * The memory service as the pages see it. Every operation but `getImageUrl` is asynchronous and
 * fails with an `Error` whose message says what went wrong; callers catch it themselves.
 */
export interface MemoryApi {
  readonly baseUrl: string;
  getRoot(): Promise<unknown>;
  healthCheck(): Promise<unknown>;
  getUserInfo(): Promise<UserInfo>;
  getSnapshotsByRange(query: RangeQuery): Promise<SnapshotList>;
  search(params: QueryParams): Promise<SearchResponse>;
  searchSnapshots(options: SnapshotSearchOptions): Promise<SnapshotList & { stats: SnapshotStats }>;
  searchByGoalId(goalId: string, options?: GoalSearchOptions): Promise<SnapshotList>;
  getSnapshot(snapshotId: string, options?: SnapshotDetailOptions): Promise<SnapshotDetail>;
  getEpisode(episodeId: string): Promise<Episode>;
  getSimilar(kind: string, id: string, k?: number, threshold?: number): Promise<SimilarResponse>;
  /** The loadable address of a screenshot; fetches nothing. */
  getImageUrl(image: ImageRef): string;
  getImage(image: ImageRef): Promise<Blob>;
  loadDetailViewData(item: SearchResult): Promise<DetailViewData>;
}

export interface MemoryApiOptions {
  /** Defaults to the build's configured address. */
  baseUrl?: string;
  /** Defaults to the page's `fetch`, looked up on every request. */
  fetch?: FetchLike;
  /** Defaults to 30 seconds. */
  timeLimitMs?: number;
}

const pageFetch: FetchLike = (input, init) => globalThis.fetch(input, init);

export function createMemoryApi(options: MemoryApiOptions = {}): MemoryApi {
  const transport: Transport = {
    baseUrl: options.baseUrl ?? configuredBaseUrl(),
    fetch: options.fetch ?? pageFetch,
    timeLimitMs: options.timeLimitMs ?? requestTimeLimitMs,
  };
  const get = <T>(segments: readonly string[], params?: QueryParams) =>
    requestJson<T>(transport, segments, params);

  // Operations that build on others call them through `api`, so a replaced operation (a test
  // double, say) is the one that runs.
  const api: MemoryApi = {
    baseUrl: transport.baseUrl,

    getRoot: () => get([]),

    healthCheck: () => get(["health"]),

    getUserInfo: () => get(["me"]),

    getSnapshotsByRange: (query) => get(["snapshots", "range"], { ...query }),

    search: (params) => get(["search"], params),

    async searchSnapshots(search) {
      // threshold, include_stats and include_image are the caller's wishes, not the search
      // endpoint's parameters.
      const params: QueryParams = {
        q: search.query,
        k: search.k,
        types: "snapshot",
      };
      if (search.start_date) params.start = epochMilliseconds(search.start_date);
      if (search.end_date) params.end = epochMilliseconds(search.end_date);
      return snapshotListFromSearch(await api.search(params));
    },

    searchByGoalId(goalId, goal = {}) {
      log.goalSearch(goalId, goal);
      return api.searchSnapshots({
        query: "goal:" + goalId,
        k: goal.k || 30,
        threshold: goal.threshold || 0.3,
        include_stats: goal.include_stats,
        include_image: goal.include_image,
      });
    },

    getSnapshot: (snapshotId, detail = {}) =>
      get(["snapshots", snapshotId], {
        include_image: detail.include_image === true ? true : null,
        include_stats: detail.include_stats === true ? true : null,
      }),

    getEpisode: (episodeId) => get(["episodes", episodeId]),

    getSimilar: (kind, id, k, threshold) =>
      get(["search", "similar"], { [kind + "_id"]: id, k: k ?? 10, threshold }),

    getImageUrl: (image) => buildAddress(transport.baseUrl, ["images", image.filename]),

    async getImage(image) {
      return requestImage(transport, api.getImageUrl(image));
    },

    loadDetailViewData: (item) => loadDetailViewData(api, item),
  };
  return api;
}

/** The one client every page reaches the memory service through. */
export const memoryApi: MemoryApi = createMemoryApi();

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
import {
  requestImage,
  requestJson,
  type FetchLike,
  type RequestOptions,
  type Transport,
} from "./request";
import { epochMilliseconds, snapshotListFromSearch } from "./search-mapping";

/**
 * The memory service as the pages see it. Every operation but `getImageUrl` is asynchronous and
 * fails with an `Error` whose message says what went wrong; callers catch it themselves.
 */
export interface MemoryApi {
  readonly baseUrl: string;
  getRoot(request?: RequestOptions): Promise<unknown>;
  healthCheck(request?: RequestOptions): Promise<unknown>;
  getUserInfo(request?: RequestOptions): Promise<UserInfo>;
  getSnapshotsByRange(query: RangeQuery, request?: RequestOptions): Promise<SnapshotList>;
  search(params: QueryParams, request?: RequestOptions): Promise<SearchResponse>;
  searchSnapshots(
    options: SnapshotSearchOptions,
    request?: RequestOptions,
  ): Promise<SnapshotList & { stats: SnapshotStats }>;
  searchByGoalId(
    goalId: string,
    options?: GoalSearchOptions,
    request?: RequestOptions,
  ): Promise<SnapshotList>;
  getSnapshot(
    snapshotId: string,
    options?: SnapshotDetailOptions,
    request?: RequestOptions,
  ): Promise<SnapshotDetail>;
  getEpisode(episodeId: string, request?: RequestOptions): Promise<Episode>;
  getSimilar(
    kind: string,
    id: string,
    k?: number,
    threshold?: number,
    request?: RequestOptions,
  ): Promise<SimilarResponse>;
  /** The loadable address of a screenshot; fetches nothing. */
  getImageUrl(image: ImageRef): string;
  getImage(image: ImageRef, request?: RequestOptions): Promise<Blob>;
  loadDetailViewData(item: SearchResult, request?: RequestOptions): Promise<DetailViewData>;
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
  const get = <T>(segments: readonly string[], params?: QueryParams, request?: RequestOptions) =>
    requestJson<T>(transport, segments, params, request);

  // Operations that build on others call them through `api`, so a replaced operation (a test
  // double, say) is the one that runs.
  const api: MemoryApi = {
    baseUrl: transport.baseUrl,

    getRoot: (request) => get([], {}, request),

    healthCheck: (request) => get(["health"], {}, request),

    getUserInfo: (request) => get(["me"], {}, request),

    getSnapshotsByRange: (query, request) => get(["snapshots", "range"], { ...query }, request),

    search: (params, request) => get(["search"], params, request),

    async searchSnapshots(search, request) {
      // threshold, include_stats and include_image are the caller's wishes, not the search
      // endpoint's parameters.
      const params: QueryParams = {
        q: search.query,
        k: search.k,
        types: "snapshot",
      };
      if (search.start_date) params.start = epochMilliseconds(search.start_date);
      if (search.end_date) params.end = epochMilliseconds(search.end_date);
      return snapshotListFromSearch(await api.search(params, request));
    },

    searchByGoalId(goalId, goal = {}, request) {
      log.goalSearch(goalId, goal);
      return api.searchSnapshots(
        {
          query: "goal:" + goalId,
          k: goal.k || 30,
          threshold: goal.threshold || 0.3,
          include_stats: goal.include_stats,
          include_image: goal.include_image,
        },
        request,
      );
    },

    getSnapshot: (snapshotId, detail = {}, request) =>
      get(
        ["snapshots", snapshotId],
        {
          include_image: detail.include_image === true ? true : null,
          include_stats: detail.include_stats === true ? true : null,
        },
        request,
      ),

    getEpisode: (episodeId, request) => get(["episodes", episodeId], {}, request),

    getSimilar: (kind, id, k, threshold, request) =>
      get(["search", "similar"], { [kind + "_id"]: id, k: k ?? 10, threshold }, request),

    getImageUrl: (image) => buildAddress(transport.baseUrl, ["images", image.filename]),

    async getImage(image, request) {
      return requestImage(transport, api.getImageUrl(image), request);
    },

    loadDetailViewData: (item, request) => loadDetailViewData(api, item, request),
  };
  return api;
}

/** The one client every page reaches the memory service through. */
export const memoryApi: MemoryApi = createMemoryApi();

import { buildAddress } from "./address";
import { configuredBaseUrl, requestTimeLimitMs } from "./config";
import { loadDetailViewData } from "./detail-loader";
import { log } from "./log";
import type { MemoryApi, MemoryApiOptions } from "./memory-api-types";
import type { QueryParams } from "./parameters";
import {
  requestImage,
  requestJson,
  type FetchLike,
  type RequestOptions,
  type Transport,
} from "./request";
import { epochMilliseconds, snapshotListFromSearch } from "./search-mapping";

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

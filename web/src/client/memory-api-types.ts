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
import type { FetchLike, RequestOptions } from "./request";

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

// The memory service client: the only code that knows the service's address, paths and error
// shape. Pages import from here.

export { memoryApi, createMemoryApi } from "./memory-api";
export type { MemoryApi, MemoryApiOptions } from "./memory-api-types";
export { isAbortError, isServiceUnreachable, ServiceUnreachableError } from "./request";
export type { FetchLike, RequestOptions } from "./request";
export { defaultBaseUrl, resolveBaseUrl, requestTimeLimitMs } from "./config";
export { displayKey, imageFileName, similarityPercent } from "./item-helpers";
export type * from "./records";
export type * from "./parameters";
export { memoryControl, createMemoryControl } from "./memory-control";
export type {
  ControlAnswer,
  Forgotten,
  MemoryControl,
  MemoryControlOptions,
  RecorderStatus,
} from "./memory-control";

// One way for a view to load from the memory service: see web/README.md, "Loading data".
export { useMemoryQuery, type MemoryQuery, type QueryOptions } from "./use-memory-query";
export { useMemoryRequest, type MemoryRequest } from "./use-memory-request";
export type { LoadOptions, Loader, QueryState, RunOutcome } from "./query-state";
export { announceForgotten, isForgotten, type ForgottenMoments } from "./forgotten-memories";
export { useOnForgotten } from "./use-forgotten";

import { imageFileName } from "./item-helpers";
import { log } from "./log";
import type { MemoryApi } from "./memory-api-types";
import type { DetailViewData, SearchResult } from "./records";
import { isServiceUnreachable, type RequestOptions, type ServiceUnreachableError } from "./request";

type DetailSources = Pick<MemoryApi, "getImageUrl" | "getSnapshot" | "getEpisode" | "getSimilar">;

/**
 * Everything the detail view shows for one item, its three loads run side by side. A load that
 * fails falls back on its own (null, null, an empty list) with a warning and never takes the
 * others down; only an image address that cannot be built fails the whole. Aborting the
 * request's signal abandons all three: the whole then fails with the abort, warning nothing.
 * When every load found no service at all, the whole fails with that: the item's own fields
 * over empty parts would pass a stopped service off as a memory with nothing more to it.
 */
export async function loadDetailViewData(
  api: DetailSources,
  item: SearchResult,
  request: RequestOptions = {},
): Promise<DetailViewData> {
  const { signal } = request;
  let asked = 0;
  const unreachable: ServiceUnreachableError[] = [];
  const fallBack = <T>(part: Parameters<typeof log.detailPartFailed>[0], value: T) => {
    asked += 1;
    return (failure: unknown): T => {
      if (!signal?.aborted) log.detailPartFailed(part, failure);
      if (isServiceUnreachable(failure)) unreachable.push(failure);
      return value;
    };
  };
  const imageUrl = item.image_path
    ? api.getImageUrl({ filename: imageFileName(item.image_path) })
    : null;
  const snapshotId = item.snapshot_id || null;
  const episodeId = item.episode_id || null;

  const snapshot = snapshotId
    ? api
        .getSnapshot(snapshotId, { include_image: true, include_stats: true }, request)
        .catch(fallBack("snapshot details", null))
    : null;
  const episode = episodeId
    ? api.getEpisode(episodeId, request).catch(fallBack("episode", null))
    : null;
  const similar = snapshotId
    ? api.getSimilar("snapshot", snapshotId, 10, 0.4, request).then(
        // An answer without a list leaves `similar` missing, as the service sent it.
        (answer) => (Array.isArray(answer?.similar) ? answer.similar : undefined),
        fallBack("similar items", []),
      )
    : [];

  const data: DetailViewData = {
    imageUrl,
    snapshot: (await snapshot) ?? null,
    episode: (await episode) ?? null,
    similar: await similar,
  };
  signal?.throwIfAborted();
  if (asked > 0 && unreachable.length === asked) throw unreachable[0]!;
  return data;
}

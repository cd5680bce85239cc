import { imageFileName } from "./item-helpers";
import { log } from "./log";
import type { MemoryApi } from "./memory-api";
import type { DetailViewData, SearchResult } from "./records";

type DetailSources = Pick<MemoryApi, "getImageUrl" | "getSnapshot" | "getEpisode" | "getSimilar">;

/**
 * Everything the detail view shows for one item, its three loads run side by side. A load that
 * fails falls back on its own (null, null, an empty list) with a warning and never takes the
 * others down; only an image address that cannot be built fails the whole.
 */
export async function loadDetailViewData(
  api: DetailSources,
  item: SearchResult,
): Promise<DetailViewData> {
  const imageUrl = item.image_path
    ? api.getImageUrl({ filename: imageFileName(item.image_path) })
    : null;
  const snapshotId = item.snapshot_id || null;
  const episodeId = item.episode_id || null;

  const snapshot = snapshotId
    ? api
        .getSnapshot(snapshotId, { include_image: true, include_stats: true })
        .catch((failure: unknown) => {
          log.detailPartFailed("snapshot details", failure);
          return null;
        })
    : null;
  const episode = episodeId
    ? api.getEpisode(episodeId).catch((failure: unknown) => {
        log.detailPartFailed("episode", failure);
        return null;
      })
    : null;
  const similar = snapshotId
    ? api.getSimilar("snapshot", snapshotId, 10, 0.4).then(
        // An answer without a list leaves `similar` missing, as the service sent it.
        (answer) => (Array.isArray(answer?.similar) ? answer.similar : undefined),
        (failure: unknown) => {
          log.detailPartFailed("similar items", failure);
          return [];
        },
      )
    : [];

  return {
    imageUrl,
    snapshot: (await snapshot) ?? null,
    episode: (await episode) ?? null,
    similar: await similar,
  };
}

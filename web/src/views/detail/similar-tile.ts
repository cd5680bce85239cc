import type { SimilarItem } from "../../client";
import { text } from "./record-fields";

export type SimilarKind = "Snapshot" | "Episode" | "Memory";

/** A tile names a snapshot first; only an item without one is an episode, then a memory. */
export function similarKind(item: SimilarItem): SimilarKind {
  if (text(item.snapshot_id)) return "Snapshot";
  if (text(item.episode_id)) return "Episode";
  return "Memory";
}

const summaryCut = 60;

/** One line of a tile: the title, else the summary's opening, else "Memory". */
export function similarTileLabel(item: SimilarItem): string {
  return text(item.title) ?? text(item.summary)?.slice(0, summaryCut) ?? "Memory";
}

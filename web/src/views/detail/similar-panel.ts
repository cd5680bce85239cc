import type { SimilarItem } from "../../client";

/** Tiles the panel shows; the rest are reached through "View All". */
export const similarTileCount = 6;

export interface SimilarPanelContent {
  tiles: SimilarItem[];
  /** Whether "View All" is offered: only when it would show more than the tiles do. */
  offersViewAll: boolean;
}

export function similarPanelContent(
  similar: readonly SimilarItem[],
  canViewAll: boolean,
): SimilarPanelContent {
  return {
    tiles: similar.slice(0, similarTileCount),
    offersViewAll: canViewAll && similar.length > similarTileCount,
  };
}

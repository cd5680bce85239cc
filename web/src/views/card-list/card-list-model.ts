import type { Snapshot } from "../../client";
import { isHighQuality, sortMemories, splitByRelevance, type SortMode } from "./card-order";

/** How many cards a page of the list adds, and how many show before any paging. */
export const pageSize = 10;

export interface CardListState {
  sortMode: SortMode;
  /** Whether the less relevant matches have been asked for. */
  revealed: boolean;
  visibleCount: number;
}

export interface CardListLayout {
  high: Snapshot[];
  low: Snapshot[];
  /** The high-quality matches, then the less relevant ones once revealed. */
  shown: Snapshot[];
  /** The first `visibleCount` of `shown`: the cards on screen. */
  visible: Snapshot[];
  /** Whether the paging marker follows the last card. */
  hasMore: boolean;
  /** Whether the reveal button is offered. */
  offersReveal: boolean;
  /** The position in `visible` of the card with the divider above it, or -1. */
  dividerAt: number;
  countLine: string;
}

/** Everything the card list draws, from its memories and its own view state. */
export function layOutCards(memories: readonly Snapshot[], state: CardListState): CardListLayout {
  const { high, low } = splitByRelevance(sortMemories(memories, state.sortMode));
  const shown = state.revealed ? [...high, ...low] : high;
  const visible = shown.slice(0, state.visibleCount);
  const moreHigh = state.visibleCount < high.length;
  const moreOfAll = state.revealed && state.visibleCount < shown.length;
  return {
    high,
    low,
    shown,
    visible,
    hasMore: moreHigh || moreOfAll,
    offersReveal: !state.revealed && low.length > 0 && !moreHigh,
    dividerAt: visible.findIndex(
      (memory, i) => i > 0 && !isHighQuality(memory) && isHighQuality(visible[i - 1]!),
    ),
    countLine: countLine(high.length, low.length),
  };
}

/** The visible count after one more page: high-quality matches first, then the rest. */
export function nextVisibleCount(layout: CardListLayout, visibleCount: number): number {
  const limit = visibleCount < layout.high.length ? layout.high.length : layout.shown.length;
  return Math.min(visibleCount + pageSize, limit);
}

/** "5 (+3 less relevant) memories", "7 memories", "1 memory". */
export function countLine(highCount: number, lowCount: number): string {
  const total = highCount + lowCount;
  const number =
    highCount === 0
      ? String(total)
      : lowCount > 0
        ? `${highCount} (+${lowCount} less relevant)`
        : String(highCount);
  return `${number} ${total === 1 ? "memory" : "memories"}`;
}

/** "Show 1 less relevant match", "Show 3 less relevant matches". */
export function revealText(lowCount: number): string {
  return `Show ${lowCount} less relevant match${lowCount === 1 ? "" : "es"}`;
}

// The walk through memories that the memories and timeline pages share: which items were opened
// in turn, the list of all similar items when it is open, and how each hand-over reshapes an
// item. Plain functions over plain values, so both pages and the tests use the same rules.
import {
  displayKey,
  type EpisodeSnapshot,
  type SearchResult,
  type SimilarItem,
  type Snapshot,
} from "../../client";
import { similarEntryId, type BreadcrumbItem } from "../breadcrumbs/breadcrumb-item";
import { isForgotten, type ForgottenMoments } from "../../lib/data";
import { textOf } from "../../lib/text-of";

/** All similar items of one memory, shown as cards. */
export interface SimilarView {
  items: SimilarItem[];
  /** The title of the memory they are similar to. */
  sourceTitle: string;
}

export interface TrailState {
  /** The items opened in turn; the last is the one in the detail view. */
  trail: SearchResult[];
  similarView: SimilarView | null;
}

export const emptyTrail: TrailState = { trail: [], similarView: null };

/** Which of its three views the page's content region shows. */
export type TrailView = "results" | "detail" | "similar";

export function trailView(state: TrailState): TrailView {
  if (state.similarView) return "similar";
  return state.trail.length > 0 ? "detail" : "results";
}

// ---- Hand-overs: each copies the named fields into a new record and drops the rest. ----

type Record_ = Record<string, unknown>;

function copyFields<T>(source: object, fields: readonly string[], rename?: [string, string]): T {
  const from = source as Record_;
  const copy: Record_ = {};
  for (const field of fields) if (from[field] !== undefined) copy[field] = from[field];
  if (rename && from[rename[0]] !== undefined) copy[rename[1]] = from[rename[0]];
  return copy as T;
}

const searchCardFields = [
  "snapshot_id",
  "memory_id",
  "episode_id",
  "timestamp",
  "captured_at",
  "app",
  "url",
  "window_title",
  "title",
  "summary",
  "bullets",
  "tags",
  "entities",
  "similarity",
  "vector_score",
  "bm25_score",
] as const;

const similarFields = [
  "snapshot_id",
  "memory_id",
  "episode_id",
  "timestamp",
  "title",
  "summary",
  "app",
  "similarity",
] as const;

/** A pressed search-result card, as the detail view takes it. */
export const trailItemFromCard = (card: Snapshot): SearchResult =>
  copyFields(card, searchCardFields, ["image_url", "image_path"]);

/** A chosen similar item, as the detail view takes it. */
export const trailItemFromSimilar = (item: SimilarItem): SearchResult =>
  copyFields(item, [...similarFields, "image_path"]);

/** A similar item drawn as a card of the card list. */
export const cardFromSimilar = (item: SimilarItem): Snapshot =>
  copyFields(item, similarFields, ["image_path", "image_url"]);

/** A pressed card of the similar list, back in the shape of a similar item. */
export const similarFromCard = (card: Snapshot): SimilarItem =>
  copyFields(card, similarFields, ["image_url", "image_path"]);

// ---- Moves along the trail. ----

export function openResult(card: Snapshot): TrailState {
  return { trail: [trailItemFromCard(card)], similarView: null };
}

export function followSimilar(state: TrailState, item: SimilarItem): TrailState {
  return { trail: [...state.trail, trailItemFromSimilar(item)], similarView: null };
}

/** A moment of the shown item's episode, chosen on its strip: one more step, in that episode. */
export function followEpisodeMoment(state: TrailState, moment: EpisodeSnapshot): TrailState {
  const episodeId = state.trail.at(-1)?.episode_id;
  const item = copyFields<SearchResult>(moment, [
    "snapshot_id",
    "title",
    "timestamp",
    "image_path",
  ]);
  if (episodeId !== undefined) item.episode_id = episodeId;
  return { trail: [...state.trail, item], similarView: null };
}

export function openSimilarView(
  state: TrailState,
  items: SimilarItem[],
  sourceTitle: string,
): TrailState {
  return { ...state, similarView: { items, sourceTitle } };
}

/** The home button is index -1; an entry reports its own index. */
export function navigateTrail(state: TrailState, index: number): TrailState {
  if (index === -1) return emptyTrail;
  if (state.similarView && index === state.trail.length) return state;
  if (index < 0 || index >= state.trail.length) return state;
  if (!state.similarView && index === state.trail.length - 1) return state;
  return { trail: state.trail.slice(0, index + 1), similarView: null };
}

// ---- The breadcrumb entries. ----

/**
 * The trail once moments are forgotten: it steps back to just before the first forgotten
 * item, and a similar view loses the forgotten ones. Unchanged (the same object) when nothing
 * shown was forgotten.
 */
export function withoutForgotten(state: TrailState, forgotten: ForgottenMoments): TrailState {
  const at = state.trail.findIndex((item) => isForgotten(item, forgotten));
  if (at !== -1) return { trail: state.trail.slice(0, at), similarView: null };
  const view = state.similarView;
  if (!view || !view.items.some((item) => isForgotten(item, forgotten))) return state;
  const items = view.items.filter((item) => !isForgotten(item, forgotten));
  return { ...state, similarView: { ...view, items } };
}

/** The first `limit` UTF-16 code units, and "..." when the text ran longer. */
export function cut(text: string, limit: number): string {
  return text.length > limit ? text.slice(0, limit) + "..." : text;
}

export function trailLabel(item: Pick<SearchResult, "title" | "summary">): string {
  const text = textOf(item.title) || textOf(item.summary);
  return text ? cut(text, 40) : "Memory";
}

export function similarLabel(sourceTitle: string): string {
  return `Similar to "${cut(textOf(sourceTitle), 25)}"`;
}

export function breadcrumbEntries(state: TrailState): BreadcrumbItem[] {
  const entries: BreadcrumbItem[] = state.trail.map((item, i) => ({
    id: displayKey(item, i),
    label: trailLabel(item),
    timestamp: item.timestamp,
  }));
  if (state.similarView) {
    entries.push({ id: similarEntryId, label: similarLabel(state.similarView.sourceTitle) });
  }
  return entries;
}

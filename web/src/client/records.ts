// The records in which the memory service's answers travel through the interface. They are
// plain decoded JSON: nothing validates them, every field may be missing, and fields the
// service adds beyond the named ones ride along untouched (the index signatures), so each
// reader keeps its own fallback.

/** Any field the service sends that no reader names. */
export interface UnknownFields {
  [field: string]: unknown;
}

/** The one set of fields that search hits, snapshots, similar items and details draw on. */
export interface MemoryItemFields {
  memory_id?: string;
  snapshot_id?: string;
  episode_id?: string | null;
  /** ISO-8601 date-time of the capture. */
  timestamp?: string;
  captured_at?: string;
  title?: string;
  /** Prose, possibly several lines. */
  summary?: string;
  bullets?: string[];
  tags?: string[];
  entities?: string[];
  /** The service's stored path of the screenshot; only its file name is ever used. */
  image_path?: string;
  /**
   * From `searchSnapshots`: the hit's `image_path`, unchanged (a stored path, not an address).
   * From the range endpoint: whatever the service sends, used directly as an image source.
   */
  image_url?: string;
  window_title?: string;
  url?: string;
  app?: string;
  /** Relevance, 0.0 to 1.0. */
  similarity?: number;
  vector_score?: number;
  bm25_score?: number;
}

/** One search hit, and the shape of every item handed to the detail view. */
export interface SearchResult extends Omit<MemoryItemFields, "image_url">, UnknownFields {}

export interface SearchResponse extends UnknownFields {
  /** Always present in a well-formed answer; `searchSnapshots` fails without it. */
  results: SearchResult[];
  total?: number;
}

/** The display record: the card list and the timeline take lists of it. */
export interface Snapshot extends Omit<MemoryItemFields, "image_path">, UnknownFields {}

export interface SnapshotStats extends UnknownFields {
  total_snapshots?: number;
}

export interface SnapshotList extends UnknownFields {
  snapshots: Snapshot[];
  stats?: SnapshotStats;
}

/** The answer for one snapshot, asked with its image and statistics. */
export interface SnapshotDetail extends MemoryItemFields, UnknownFields {}

export interface EpisodeSnapshot extends UnknownFields {
  snapshot_id?: string;
  image_path?: string;
  title?: string;
  timestamp?: string;
}

export interface Episode extends UnknownFields {
  /** In the order the episode strip shows them. */
  snapshots?: EpisodeSnapshot[];
}

export interface SimilarItem
  extends
    Pick<
      MemoryItemFields,
      | "snapshot_id"
      | "memory_id"
      | "episode_id"
      | "timestamp"
      | "title"
      | "summary"
      | "image_path"
      | "app"
      | "similarity"
    >,
    UnknownFields {}

export interface SimilarResponse extends UnknownFields {
  /** In the service's order. */
  similar?: SimilarItem[];
}

/** Everything `loadDetailViewData` gathers for one item. */
export interface DetailViewData {
  /** Loadable address of the screenshot; null when the item has no `image_path`. */
  imageUrl: string | null;
  /** Null when the item has no `snapshot_id` or the load failed. */
  snapshot: SnapshotDetail | null;
  /** Null when the item has no `episode_id` or the load failed. */
  episode: Episode | null;
  /** Empty when the item has no `snapshot_id` or the load failed; missing when the answer had none. */
  similar?: SimilarItem[] | undefined;
}

export interface UserInfo extends UnknownFields {
  /** ISO-8601 text or milliseconds since the epoch. */
  oldest_snapshot?: string | number;
}

export interface ApiErrorDetail extends UnknownFields {
  loc?: unknown[];
  msg?: string;
  type?: string;
}

export interface ApiErrorBody extends UnknownFields {
  /** Only the first entry's `msg` is read. Services sometimes send a plain string instead. */
  detail?: ApiErrorDetail[];
}

// What callers hand to `memoryApi`. Field order matters: parameters go on the query in the
// order the caller's record lists them.

/** A value the address builder can put on a query; null and undefined are left off. */
export type QueryValue = string | number | boolean | null | undefined;

export type QueryParams = Record<string, QueryValue>;

export interface RangeQuery {
  /** ISO-8601 date-time. */
  start_date?: string;
  /** ISO-8601 date-time. */
  end_date?: string;
  /** Most snapshots wanted. */
  k?: number;
  include_image?: boolean;
  include_stats?: boolean;
}

export interface SnapshotSearchOptions {
  query: string;
  k?: number;
  start_date?: string;
  end_date?: string;
  /** Accepted for callers' convenience; the search endpoint is not sent it. */
  threshold?: number;
  /** Accepted, not sent. */
  include_stats?: boolean;
  /** Accepted, not sent. */
  include_image?: boolean;
}

export interface GoalSearchOptions {
  k?: number;
  threshold?: number;
  include_stats?: boolean;
  include_image?: boolean;
}

export interface SnapshotDetailOptions {
  include_image?: boolean;
  include_stats?: boolean;
}

export interface ImageRef {
  /** An image file name: see `imageFileName`. */
  filename: string;
}

/** One entry of the breadcrumb trail. */
export interface BreadcrumbItem {
  id: string;
  /** The text shown. */
  label: string;
  /** Carried along, not shown. */
  timestamp?: string;
  type?: string;
}

/** The entry that stands for a list of similar items rather than one memory. */
export const similarEntryId = "similar-search";

export function isSimilarEntry(item: BreadcrumbItem): boolean {
  return item.type === "similar" || item.id === similarEntryId;
}

/** A priority a search is narrowed to, shown on the search bar as a removable chip. */
export interface PriorityFilter {
  id: string;
  title: string;
}

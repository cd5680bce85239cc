// The views the memories and timeline pages share, and the detail trail they both walk.
// The memories page itself is `./page`, kept out of here so that importing the views does not
// bring the page along.
export { MemoryCardList, type MemoryCardListProps } from "./MemoryCardList";
export { MemoryCard, type MemoryCardProps } from "./MemoryCard";
export { SearchBar, type SearchBarProps } from "./SearchBar";
export { SearchDock } from "./SearchDock";
export { TrailContent } from "./TrailContent";
export { FilterChip, type FilterChipProps } from "./FilterChip";
export { BreadcrumbNav, type BreadcrumbNavProps } from "./BreadcrumbNav";
export {
  isSimilarEntry,
  similarEntryId,
  type BreadcrumbItem,
  type PriorityFilter,
} from "./breadcrumb-item";
export { sortModes, relevanceThreshold, type SortMode } from "./card-order";
export { cardKind, fullDate, relativeTime, type CardKind } from "./card-text";
export {
  breadcrumbEntries,
  cardFromSimilar,
  similarFromCard,
  trailItemFromCard,
  trailItemFromSimilar,
  trailView,
  type SimilarView,
  type TrailState,
  type TrailView,
} from "./detail-trail";
export { useDetailTrail, type DetailTrail } from "./use-detail-trail";

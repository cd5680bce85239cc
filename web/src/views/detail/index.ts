// The detail view of one memory, and the two pieces other views may want on their own.
export { MemoryDetailView, type MemoryDetailViewProps } from "./MemoryDetailView";
export { EpisodeStrip, type EpisodeStripProps } from "./EpisodeStrip";
export { SimilarItemCard, type SimilarItemCardProps } from "./SimilarItemCard";

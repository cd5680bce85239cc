import type { Snapshot } from "../../client";

/** How the card list orders its memories, in the order its menu offers them. */
export type SortMode = "match" | "recent" | "oldest";

export const sortModes: readonly { mode: SortMode; label: string }[] = [
  { mode: "match", label: "Best Match" },
  { mode: "recent", label: "Most Recent" },
  { mode: "oldest", label: "Oldest First" },
];

export function sortLabel(mode: SortMode): string {
  return sortModes.find((entry) => entry.mode === mode)?.label ?? "Best Match";
}

/** Matches at or above this similarity are shown first; the rest wait behind the reveal button. */
export const relevanceThreshold = 0.4;

/**
 * The similarity a memory carries, when it carries a usable one. A service that sends something
 * other than a number gets the same treatment as one that sends nothing.
 */
export function similarityOf(memory: { similarity?: unknown }): number | undefined {
  const { similarity } = memory;
  return typeof similarity === "number" && Number.isFinite(similarity) ? similarity : undefined;
}

/** The capture instant in milliseconds; a missing or unreadable timestamp is the epoch. */
export function captureInstant(memory: { timestamp?: unknown }): number {
  if (typeof memory.timestamp !== "string" || memory.timestamp === "") return 0;
  const instant = Date.parse(memory.timestamp);
  return Number.isNaN(instant) ? 0 : instant;
}

const relevance = (memory: Snapshot) => similarityOf(memory) ?? 0;

const comparators: Record<SortMode, (a: Snapshot, b: Snapshot) => number> = {
  match: (a, b) => relevance(b) - relevance(a) || captureInstant(b) - captureInstant(a),
  recent: (a, b) => captureInstant(b) - captureInstant(a),
  oldest: (a, b) => captureInstant(a) - captureInstant(b),
};

/** A sorted copy; memories that compare equal keep their order (the sort is stable). */
export function sortMemories(memories: readonly Snapshot[], mode: SortMode): Snapshot[] {
  return [...memories].sort(comparators[mode]);
}

export function isHighQuality(memory: Snapshot): boolean {
  return relevance(memory) >= relevanceThreshold;
}

/** Splits a list, keeping its order, at the relevance threshold. */
export function splitByRelevance(memories: readonly Snapshot[]): {
  high: Snapshot[];
  low: Snapshot[];
} {
  const high: Snapshot[] = [];
  const low: Snapshot[] = [];
  for (const memory of memories) (isHighQuality(memory) ? high : low).push(memory);
  return { high, low };
}

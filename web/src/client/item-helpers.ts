// Small rules that several views apply to memory items, kept in one place so they agree.

/**
 * How the breadcrumb trail and the similar tiles tell items apart: the snapshot, else the
 * memory, else the item's position.
 */
export function displayKey(
  item: { snapshot_id?: string | null; memory_id?: string | null },
  position: number,
): string {
  return item.snapshot_id || item.memory_id || String(position);
}

/**
 * The file name `/images/` knows a screenshot by: what follows the last "/" of the stored
 * path. Only "/" separates, so a Windows-style path is taken whole; a path ending in "/"
 * names no file.
 */
export function imageFileName(imagePath: string | null | undefined): string {
  if (!imagePath) return "";
  return imagePath.slice(imagePath.lastIndexOf("/") + 1);
}

/**
 * A similarity (0 to 1) as percent text: whole percent for cards and tiles, one decimal on the
 * timeline. Halves round up, on the double-precision product: 0.845 × 100 is exactly 84.5, so "85".
 */
export function similarityPercent(similarity: number, decimals = 0): string {
  const scale = 10 ** decimals;
  return (Math.round(similarity * 100 * scale) / scale).toFixed(decimals);
}

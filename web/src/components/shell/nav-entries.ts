export interface NavEntry {
  label: string;
  path: string;
}

export const navEntries: readonly NavEntry[] = [
  { label: "Home", path: "/home" },
  { label: "Timeline", path: "/timeline" },
  { label: "Memories", path: "/memories" },
];

/**
 * "Home" is active on the root too, since the root only forwards to it. The
 * other entries match by plain text prefix, so deeper paths keep them lit.
 */
export function isActiveEntry(entryPath: string, currentPath: string): boolean {
  if (entryPath === "/home") return currentPath === "/" || currentPath === "/home";
  return currentPath.startsWith(entryPath);
}

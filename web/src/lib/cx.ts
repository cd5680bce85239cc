/** Joins class names, leaving out the false, null, undefined and empty ones: `cx("p-2", open && "bg-muted")`. */
export function cx(...names: (string | false | null | undefined | 0)[]): string {
  return names.filter(Boolean).join(" ");
}

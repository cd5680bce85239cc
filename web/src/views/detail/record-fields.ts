// Readers for fields of records that nobody validates: a field of the wrong type counts as
// missing, so an odd answer from the service leaves a section out instead of breaking the view.

/** The field when it is a non-empty text. */
export function text(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

/** The non-empty texts of a list field; nothing when it is not a list. */
export function textList(value: unknown): string[] {
  return Array.isArray(value)
    ? value.filter((entry): entry is string => typeof entry === "string" && entry !== "")
    : [];
}

/** The field when it is a finite number. */
export function fraction(value: unknown): number | undefined {
  return typeof value === "number" && Number.isFinite(value) ? value : undefined;
}

/** A field's text when the service sent text; anything else reads as no text. */
export function textOf(value: unknown): string {
  return typeof value === "string" ? value : "";
}

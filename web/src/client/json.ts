/** True for a decoded JSON object (arrays included), the only thing a field can be read from. */
export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null;
}

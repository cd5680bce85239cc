/**
 * A capture the host could not keep outlives its window: closing the card destroys the page,
 * so the text and the reason wait in local storage until the next card shows them again or a
 * capture succeeds.
 */
export interface UnsavedCapture {
  text: string;
  reason: string;
}

export const unsavedCaptureKey = "tavren-unsaved-capture";

/** The waiting capture; none when nothing waits or what is stored cannot be read. */
export function readUnsavedCapture(
  storage: Storage | undefined = safeStorage(),
): UnsavedCapture | null {
  try {
    const stored: unknown = JSON.parse(storage?.getItem(unsavedCaptureKey) ?? "null");
    if (typeof stored !== "object" || stored === null) return null;
    const { text, reason } = stored as Record<string, unknown>;
    return typeof text === "string" && text !== "" && typeof reason === "string"
      ? { text, reason }
      : null;
  } catch {
    return null;
  }
}

/** Keeps `capture` waiting, or lets go of the waiting one with `null` or an empty text. */
export function keepUnsavedCapture(
  capture: UnsavedCapture | null,
  storage: Storage | undefined = safeStorage(),
): void {
  try {
    if (capture === null || capture.text === "") storage?.removeItem(unsavedCaptureKey);
    else storage?.setItem(unsavedCaptureKey, JSON.stringify(capture));
  } catch {
    // Storage full or refused: the text still stands in the input, with its reason.
  }
}

/** The host's reason as the card shows it after "Not saved:". */
export function reasonText(error: unknown): string {
  if (typeof error === "string" && error.trim() !== "") return error;
  if (error instanceof Error && error.message !== "") return error.message;
  return "the host gave no reason";
}

function safeStorage(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

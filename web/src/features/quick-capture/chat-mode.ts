const offValues = new Set(["0", "false", "off"]);

/**
 * Whether the quick-capture card carries the assistant conversation. It is on unless the
 * build turned it off explicitly: an absent, empty or unrecognised value keeps it on.
 */
export function chatModeFrom(setting: string | undefined): boolean {
  return !offValues.has((setting ?? "").toLowerCase());
}

/** Decided once, when the page's code loads, from the build's setting. */
export const chatMode = chatModeFrom(import.meta.env.NEXT_PUBLIC_FEATURE_CHAT);

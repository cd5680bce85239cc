// The service's records are never validated, so an address on screen may carry any scheme. Only
// the ones the system's default handlers open are worth a link; anything else (script, file and
// data addresses above all) must never become something a click can run.
const linkableSchemes = new Set(["http:", "https:", "mailto:", "tel:"]);

/**
 * The address to put behind a link, or null when `address` must show as plain text. The
 * browser's own parser decides the scheme, so tricks it forgives (case, leading blanks, tabs
 * inside the scheme) are judged as the browser would follow them.
 */
export function linkableAddress(address: string): string | null {
  let parsed: URL;
  try {
    parsed = new URL(address);
  } catch {
    return null;
  }
  return linkableSchemes.has(parsed.protocol) ? parsed.href : null;
}

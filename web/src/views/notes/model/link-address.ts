// Which link addresses a note may hold: a web, file-transfer, mail, phone, chat or content-id
// address, or an address without a scheme (a bare host and path). Anything else, a script
// address above all, is refused wherever it comes from: typed, pasted or asked for.

const allowedSchemes = new Set([
  "http",
  "https",
  "ftp",
  "ftps",
  "mailto",
  "tel",
  "callto",
  "sms",
  "cid",
  "xmpp",
]);

/**
 * Browsers drop leading and trailing control characters and spaces, and tabs and line feeds
 * anywhere, before they read a scheme ("\u0001java\tscript:" is a script address); so does
 * this check, so it reads the scheme the browser would.
 */
function asBrowserReadsIt(address: string): string {
  return address.replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, "").replace(/[\t\n\r]/g, "");
}

export function isAllowedLinkAddress(address: string): boolean {
  const cleaned = asBrowserReadsIt(address);
  if (!cleaned) return false;
  const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(cleaned);
  return !scheme || allowedSchemes.has(scheme[1]!.toLowerCase());
}

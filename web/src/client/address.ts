import { log } from "./log";
import type { QueryParams } from "./parameters";

/**
 * The full address of a service path, given as its segments (`["snapshots", id]`; none for the
 * root). The path replaces whatever path `baseUrl` carries (only its scheme, host and port
 * count). Parameters keep the caller's order; null and undefined are left off while false, 0
 * and "" are sent. The query is form-encoded: a space is "+", ":" is "%3A".
 */
export function buildAddress(
  baseUrl: string,
  segments: readonly string[],
  params: QueryParams = {},
): string {
  const url = new URL("/" + segments.map(pathSegment).join("/"), baseUrl);
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(params)) {
    if (value === null || value === undefined) continue;
    query.append(name, String(value));
  }
  url.search = query.toString();
  url.hash = "";
  const address = url.href;
  log.builtUrl(address);
  return address;
}

/**
 * An identifier or file name as one path segment. Identifiers come from the service and from
 * stored notes, so a "/", "?", "#" or "\" inside one must not reach another endpoint or add
 * parameters; a bare "." or ".." would do the same through dot-segment resolution and names
 * nothing, so it is refused.
 */
function pathSegment(value: string): string {
  if (value === "." || value === "..") {
    throw new Error(`Not a usable identifier: "${value}"`);
  }
  return encodeURIComponent(value);
}

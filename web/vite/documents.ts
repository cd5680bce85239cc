import { resolve } from "node:path";

// One prebuilt document per route. The host answers a request for "home" with
// "home.html" and anything unknown with "index.html", so these names are the
// route names and every one of them must land at the root of the build.
export const documentNames = [
  "index",
  "home",
  "memories",
  "timeline",
  "quick-capture",
  "404",
] as const;

export function documentInputs(root: string): Record<string, string> {
  return Object.fromEntries(documentNames.map((name) => [name, resolve(root, `${name}.html`)]));
}

import type { Plugin, Rolldown } from "vite";
import type { RouteEntry } from "../src/app/route-table.ts";

// A floating window's page is loaded on the shortcut's first press, in a web process the host
// started ahead of time. That process first loads a document of this kind: it fetches and
// parses the code, styles and fonts the window's document asks for, and runs none of it, so the
// first press finds them in the process's caches as every later one does.

/** The file name of the preload document of a bare route's document. */
export const preloadDocumentName = (document: string) => `${document}.preload.html`;

const escapeAttribute = (text: string) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");

/** The attributes of every `<tag ...>` in the html, each as a name -> value map. */
function tagsOf(html: string, tag: string): Map<string, string>[] {
  return [...html.matchAll(new RegExp(`<${tag}\\b([^>]*)>`, "g"))].map(
    (match) =>
      new Map(
        [...match[1]!.matchAll(/([\w-]+)(?:="([^"]*)")?/g)].map(
          (attribute) => [attribute[1]!, attribute[2] ?? ""] as const,
        ),
      ),
  );
}

/**
 * A document that fetches what `html` (a built document) loads, with the same request mode so
 * the cached answers serve it: its module scripts as module preloads, its style sheets as
 * style sheets (parsed, though nothing is there to style), its preloads as they are. No script.
 */
export function preloadDocumentHtml(html: string): string {
  const links: string[] = [];
  const link = (attributes: Record<string, string | undefined>) => {
    const text = Object.entries(attributes)
      .filter((entry): entry is [string, string] => entry[1] !== undefined)
      .map(([name, value]) => (value === "" ? name : `${name}="${escapeAttribute(value)}"`))
      .join(" ");
    links.push(`    <link ${text}>`);
  };
  for (const script of tagsOf(html, "script")) {
    if (script.get("type") !== "module" || !script.has("src")) continue;
    link({ rel: "modulepreload", crossorigin: script.get("crossorigin"), href: script.get("src") });
  }
  for (const attributes of tagsOf(html, "link")) {
    const rel = attributes.get("rel");
    if (rel !== "stylesheet" && rel !== "modulepreload" && rel !== "preload") continue;
    link(Object.fromEntries(attributes));
  }
  return `<!doctype html>
<html lang="en">
  <head>
    <meta charset="UTF-8">
${links.join("\n")}
  </head>
</html>
`;
}

/** Beside each bare document of `routes`, its preload document. */
export function preloadDocuments(routes: readonly RouteEntry[]): Plugin {
  return {
    name: "tavren-preload-documents",
    apply: "build",
    // After the documents have their final head (vite/document-head.ts).
    enforce: "post",
    generateBundle(_options, bundle: Rolldown.OutputBundle) {
      for (const route of routes) {
        if (route.layout !== "bare") continue;
        const built = bundle[`${route.document}.html`];
        if (built?.type !== "asset") this.error(`${route.document}.html is missing from the build`);
        this.emitFile({
          type: "asset",
          fileName: preloadDocumentName(route.document),
          source: preloadDocumentHtml(String(built.source)),
        });
      }
    },
  };
}

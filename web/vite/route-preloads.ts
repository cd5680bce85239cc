import { basename, resolve } from "node:path";
import type { HtmlTagDescriptor, Plugin, Rolldown } from "vite";
import { routeEntryFor, type RouteEntry } from "../src/app/route-table.ts";

/**
 * The chunks of the module `file` (a path under src/): its own and those it imports, all of them
 * at once. A lazily loaded module is asked for only once its importer has run, and its imports
 * only once it has arrived: one round of requests after another, unless a document names them.
 */
export function moduleChunks(bundle: Rolldown.OutputBundle, root: string, file: string): string[] {
  const module = resolve(root, "src", file);
  const chunks = Object.values(bundle).filter(
    (output): output is Rolldown.OutputChunk => output.type === "chunk",
  );
  const start = chunks.find((chunk) => chunk.facadeModuleId === module);
  if (!start) throw new Error(`no chunk for src/${file}`);
  const seen = new Set<string>();
  const visit = (fileName: string) => {
    if (seen.has(fileName)) return;
    seen.add(fileName);
    const chunk = bundle[fileName];
    if (chunk?.type === "chunk") chunk.imports.forEach(visit);
  };
  visit(start.fileName);
  return [...seen];
}

/** The route whose document a built document (its file name) is, if any. */
export function documentRoute(
  routes: readonly RouteEntry[],
  filename: string,
): RouteEntry | undefined {
  const document = basename(filename, ".html");
  return routes.find((entry) => entry.document === document);
}

/** The site paths ("/assets/...") of the chunks `files` that `html` does not name yet. */
export function unnamedIn(html: string, files: Iterable<string>): string[] {
  return [...files].map((file) => `/${file}`).filter((href) => !html.includes(`"${href}"`));
}

/**
 * Each shell document preloads the code of the route it shows, and of the route that one hands
 * over to at once (the root's redirect), so the redirect finds the next page's code already
 * on its way.
 */
export function routePreloads(root: string, routes: readonly RouteEntry[]): Plugin {
  return {
    name: "tavren-route-preloads",
    apply: "build",
    transformIndexHtml: {
      order: "post",
      handler: (html, ctx) => {
        if (!ctx.bundle) return [];
        const route = documentRoute(routes, ctx.filename);
        if (!route) return [];
        const shown = [route, ...(route.forwardsTo ? [routeEntryFor(route.forwardsTo)] : [])];
        const files = new Set(
          shown.flatMap((entry) => moduleChunks(ctx.bundle!, root, entry.view)),
        );
        return unnamedIn(html, files).map((href): HtmlTagDescriptor => ({
          tag: "link",
          attrs: { rel: "modulepreload", crossorigin: true, href },
          injectTo: "head",
        }));
      },
    },
  };
}

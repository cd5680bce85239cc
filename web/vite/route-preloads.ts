import { basename, resolve } from "node:path";
import type { HtmlTagDescriptor, Plugin, Rolldown } from "vite";
import { routeEntryFor, type RouteEntry } from "../src/app/route-table.ts";

/**
 * The chunks of a route's view: its own and those it imports, all of them at once. A view is
 * loaded lazily, so without this a document would ask for it only once its entry has run, and
 * for the view's imports only once the view has arrived: one round of requests after another.
 */
export function viewChunks(
  bundle: Rolldown.OutputBundle,
  root: string,
  route: RouteEntry,
): string[] {
  const view = resolve(root, "src", route.view);
  const chunks = Object.values(bundle).filter(
    (file): file is Rolldown.OutputChunk => file.type === "chunk",
  );
  const start = chunks.find((chunk) => chunk.facadeModuleId === view);
  if (!start) throw new Error(`route ${route.path}: no chunk for src/${route.view}`);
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
        const document = basename(ctx.filename, ".html");
        const route = routes.find((entry) => entry.document === document);
        if (!route) return [];
        const shown = [route, ...(route.forwardsTo ? [routeEntryFor(route.forwardsTo)] : [])];
        const files = new Set(shown.flatMap((entry) => viewChunks(ctx.bundle!, root, entry)));
        return [...files]
          .filter((file) => !html.includes(`"/${file}"`))
          .map((file): HtmlTagDescriptor => ({
            tag: "link",
            attrs: { rel: "modulepreload", crossorigin: true, href: `/${file}` },
            injectTo: "head",
          }));
      },
    },
  };
}

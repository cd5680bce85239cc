import { resolve } from "node:path";
import type { Plugin } from "vite";
import { normalizePath } from "../src/lib/router/normalize-path.ts";
import { notFoundRoute, routeTable, type Layout, type RouteEntry } from "../src/app/route-table.ts";

// One prebuilt document per route, made from the route table: there are no .html sources. The
// host answers a request for "home" with "home.html" and anything unknown with "index.html",
// so each document lands at the root of the build under its route's document name.

/** Every shell document loads the shell's entry, which picks the route's view itself. */
const shellEntry = "/src/entries/shell.tsx";

// A bare document's entry is made for it: it draws that one route's view and nothing else, so
// it imports the view directly instead of through the lazily loaded table of all views.
const bareEntryPath = "/@tavren-bare/";
const bareEntryId = "\0tavren-bare:";

function entryOf(route: RouteEntry): string {
  return route.layout === "shell" ? shellEntry : `${bareEntryPath}${route.document}.js`;
}

function bareEntryCode(route: RouteEntry): string {
  return [
    `import { mountBare } from "/src/entries/bare.tsx";`,
    `import View from "/src/${route.view}";`,
    `mountBare(View);`,
  ].join("\n");
}

// A floating window shows only what its page draws: the document must be see-through from
// the first paint, before the page's code arrives.
const transparentStyle = `
    <style>
      html,
      body {
        background: transparent;
      }
    </style>`;

const escapeText = (text: string) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/** A route's document before the shared head is added (vite/document-head.ts). */
export function documentHtml(route: RouteEntry): string {
  return `<!doctype html>
<html lang="en">
  <head>
    <title>${escapeText(route.title)}</title>${route.transparent ? transparentStyle : ""}
  </head>
  <body>
    <div id="root"></div>
    <script type="module" src="${entryOf(route)}"></script>
  </body>
</html>
`;
}

export const allRoutes: readonly RouteEntry[] = [...routeTable, notFoundRoute];

/**
 * Builds one document per route of `routes` whose layout is `layout`, and in development serves
 * the documents of all of them.
 */
export function documents(layout: Layout, routes: readonly RouteEntry[] = allRoutes): Plugin {
  let byId = new Map<string, RouteEntry>();
  const bareRoutes = new Map(
    routes
      .filter((route) => route.layout === "bare")
      .map((route) => [`${route.document}.js`, route]),
  );
  return {
    name: "tavren-documents",
    config(config) {
      const root = resolve(config.root ?? process.cwd());
      byId = new Map(
        routes
          .filter((route) => route.layout === layout)
          .map((route) => [resolve(root, `${route.document}.html`), route]),
      );
      return {
        build: {
          rolldownOptions: {
            input: Object.fromEntries([...byId].map(([id, r]) => [r.document, id])),
          },
        },
      };
    },
    resolveId: (id) => {
      if (byId.has(id)) return id;
      if (id.startsWith(bareEntryPath) && bareRoutes.has(id.slice(bareEntryPath.length))) {
        return bareEntryId + id.slice(bareEntryPath.length);
      }
      return undefined;
    },
    load: (id) => {
      const route = byId.get(id);
      if (route) return documentHtml(route);
      const bare = id.startsWith(bareEntryId) && bareRoutes.get(id.slice(bareEntryId.length));
      return bare ? bareEntryCode(bare) : undefined;
    },
    // In development the same documents answer the pages' paths (anything without a file
    // extension, or a document's name); Vite's own paths and files pass through.
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const { pathname } = new URL(request.url ?? "/", "http://dev");
        const isPage = !/\.\w+$/.test(pathname) || pathname.endsWith(".html");
        if (request.method !== "GET" || !isPage || /^\/(@|src\/|node_modules\/)/.test(pathname)) {
          return next();
        }
        const path = normalizePath(pathname);
        const route = routes.find((entry) => entry.path === path) ?? notFoundRoute;
        server
          .transformIndexHtml(pathname, documentHtml(route))
          .then((html) => response.setHeader("Content-Type", "text/html").end(html), next);
      });
    },
  };
}

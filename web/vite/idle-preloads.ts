import type { HtmlTagDescriptor, Plugin } from "vite";
import { idlePreloadsName } from "../src/lib/idle-preloads.ts";
import { notFoundRoute, type RouteEntry } from "../src/app/route-table.ts";
import { documentRoute, moduleChunks, unnamedIn } from "./route-preloads.ts";

/** The notes editor: the heaviest code there is, needed by the first memory opened. */
const notesEditor = "views/notes/NotesSection.tsx";

/**
 * Each shell document names the code a later step needs (the other pages of the shell, the
 * notes editor), for the page to preload once it is idle (src/lib/idle-preloads.ts). Preloaded,
 * not imported: fetched and parsed ahead, but evaluated only when used, so an idle window does
 * not hold every page's code run and its memory taken.
 */
export function idlePreloads(root: string, routes: readonly RouteEntry[]): Plugin {
  return {
    name: "tavren-idle-preloads",
    apply: "build",
    transformIndexHtml: {
      order: "post",
      handler: (html, ctx) => {
        if (!ctx.bundle) return [];
        if (documentRoute(routes, ctx.filename)?.layout !== "shell") return [];
        // The page not found is shown by no move the user makes inside the shell.
        const pages = routes
          .filter((entry) => entry.layout === "shell" && entry !== notFoundRoute)
          .map((entry) => entry.view);
        const files = new Set(
          [...pages, notesEditor].flatMap((file) => moduleChunks(ctx.bundle!, root, file)),
        );
        const later = unnamedIn(html, files);
        if (later.length === 0) return [];
        const tag: HtmlTagDescriptor = {
          tag: "meta",
          attrs: { name: idlePreloadsName, content: later.join(" ") },
          injectTo: "head",
        };
        return [tag];
      },
    },
  };
}

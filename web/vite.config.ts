import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";
import { defineConfig, type UserConfig } from "vite";
import { bareDocuments } from "./vite/bare-build.ts";
import { chunkFileName, entryFileNamer } from "./vite/chunk-names.ts";
import { documentHead } from "./vite/document-head.ts";
import { allRoutes, documents } from "./vite/documents.ts";
import { idlePreloads } from "./vite/idle-preloads.ts";
import { preactInPlaceOfReact } from "./vite/preact-aliases.ts";
import { routePreloads } from "./vite/route-preloads.ts";
import type { RouteEntry } from "./src/app/route-table.ts";

const root = fileURLToPath(new URL(".", import.meta.url));

/** The build, with the documents of `routes` (the route table unless a test adds to it). */
export function webConfig(routes: readonly RouteEntry[] = allRoutes): UserConfig {
  return {
    root,
    // The two build-time settings keep the names the service and packaging use.
    envPrefix: "NEXT_PUBLIC_",
    resolve: { alias: preactInPlaceOfReact },
    // The documents come from the route table (src/app/route-table.ts); the bare ones have a
    // build of their own (vite/bare-build.ts).
    plugins: [
      react(),
      tailwindcss(),
      documents("shell", routes),
      documentHead(["geist", "geist-mono"]),
      routePreloads(root, routes),
      idlePreloads(root, routes),
      bareDocuments(root, routes),
    ],
    build: {
      outDir: "dist",
      emptyOutDir: true,
      assetsDir: "assets",
      rolldownOptions: {
        output: { chunkFileNames: chunkFileName, entryFileNames: entryFileNamer(routes) },
      },
    },
  };
}

export default defineConfig(webConfig());

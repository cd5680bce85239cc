import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";
import { defineConfig, type UserConfig } from "vite";
import { chunkFileName, entryFileNamer } from "./vite/chunk-names.ts";
import { documentHead } from "./vite/document-head.ts";
import { allRoutes, documents } from "./vite/documents.ts";
import type { RouteEntry } from "./src/app/route-table.ts";

const root = fileURLToPath(new URL(".", import.meta.url));

/** The build, with the documents of `routes` (the route table unless a test adds to it). */
export function webConfig(routes: readonly RouteEntry[] = allRoutes): UserConfig {
  return {
    root,
    // The two build-time settings keep the names the service and packaging use.
    envPrefix: "NEXT_PUBLIC_",
    // The documents come from the route table (src/app/route-table.ts).
    plugins: [react(), tailwindcss(), documents(routes), documentHead()],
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

import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { build, type InlineConfig, type Plugin } from "vite";
import type { RouteEntry } from "../src/app/route-table.ts";
import { chunkFileName, entryFileNamer } from "./chunk-names.ts";
import { documentHead } from "./document-head.ts";
import { documents } from "./documents.ts";
import { preactInPlaceOfReact } from "./preact-aliases.ts";
import { preloadDocuments } from "./preload-documents.ts";

// The bare documents (the quick-capture card) are built apart from the shell's: a floating
// window opens on every shortcut press and loads its document anew each time, so what it loads
// is kept to what the card draws. Nothing is shared with the shell's build.

/** The build of the bare documents of `routes`, into `outDir` beside the shell's documents. */
export function bareConfig(
  root: string,
  routes: readonly RouteEntry[],
  outDir: string,
): InlineConfig {
  return {
    root,
    configFile: false,
    envPrefix: "NEXT_PUBLIC_",
    logLevel: "warn",
    resolve: { alias: preactInPlaceOfReact },
    // The card's text is all Geist Mono: the sans face is never asked for there.
    plugins: [
      react(),
      tailwindcss(),
      documents("bare", routes),
      documentHead(["geist-mono"]),
      preloadDocuments(routes),
    ],
    build: {
      outDir,
      emptyOutDir: false,
      assetsDir: "assets",
      rolldownOptions: {
        output: { chunkFileNames: chunkFileName, entryFileNames: entryFileNamer(routes) },
      },
    },
  };
}

/** Once the shell's documents are written, builds the bare ones into the same directory. */
export function bareDocuments(root: string, routes: readonly RouteEntry[]): Plugin {
  let outDir = "dist";
  let writes = true;
  return {
    name: "tavren-bare-documents",
    apply: "build",
    configResolved(config) {
      outDir = config.build.outDir;
      writes = config.build.write;
    },
    async closeBundle() {
      if (!writes || !routes.some((route) => route.layout === "bare")) return;
      await build(bareConfig(root, routes, outDir));
    },
  };
}

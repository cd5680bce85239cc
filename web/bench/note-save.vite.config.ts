import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";

// The note-save benchmark's page script: the store's own code as one classic script, which the
// benchmark host puts into its main window (the real web view, the real storage).
export default defineConfig({
  root: fileURLToPath(new URL("..", import.meta.url)),
  logLevel: "warn",
  publicDir: false,
  // A library build leaves this to its user; the page has no `process`.
  define: { "process.env.NODE_ENV": JSON.stringify("production") },
  build: {
    emptyOutDir: true,
    lib: {
      entry: fileURLToPath(new URL("note-save.ts", import.meta.url)),
      formats: ["iife"],
      name: "noteSaveBenchmark",
      fileName: () => "note-save.js",
    },
  },
});

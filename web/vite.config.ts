import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";
import { chunkFileName } from "./vite/chunk-names.ts";
import { documentHead } from "./vite/document-head.ts";
import { documentInputs } from "./vite/documents.ts";

const root = fileURLToPath(new URL(".", import.meta.url));

export default defineConfig({
  root,
  // The two build-time settings keep the names the service and packaging use.
  envPrefix: "NEXT_PUBLIC_",
  plugins: [react(), tailwindcss(), documentHead()],
  build: {
    outDir: "dist",
    emptyOutDir: true,
    assetsDir: "assets",
    rolldownOptions: {
      input: documentInputs(root),
      output: { chunkFileNames: chunkFileName },
    },
  },
});

import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";

// The benchmarks run in Node on the very modules the pages use, bundled as they are shipped.
export default defineConfig({
  root: fileURLToPath(new URL("..", import.meta.url)),
  logLevel: "warn",
  build: {
    ssr: "bench/timeline-window.bench.ts",
    target: "node20",
    emptyOutDir: true,
    minify: true,
    copyPublicDir: false,
  },
});

import { defineConfig } from "vitest/config";

// Page flows in Debian's chromium against the built pages (see e2e/support).
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    environment: "node",
    testTimeout: 30_000,
    hookTimeout: 60_000,
    // Each file starts its own browser; a few at a time keeps a small machine responsive.
    maxWorkers: 4,
  },
});

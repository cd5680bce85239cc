import { defineConfig } from "vitest/config";
import { testLimitMs, waitLimitMs } from "./tests/limits.ts";

// Page flows in Debian's chromium against the built pages (see e2e/support).
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    environment: "node",
    // The suites' one limit (tests/limits.ts); Playwright's waits get theirs in
    // e2e/support/app.ts.
    testTimeout: testLimitMs,
    hookTimeout: testLimitMs,
    expect: { poll: { timeout: waitLimitMs } },
    // Each file starts its own browser; a few at a time keeps a small machine responsive.
    maxWorkers: 4,
  },
});

import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";
import { testLimitMs, waitLimitMs } from "./tests/limits";
import { preactInPlaceOfReact } from "./vite/bare-build.ts";

// Unit tests of the page code in jsdom; they sit beside what they test. The quick-capture card
// ships on Preact (vite/bare-build.ts), so its tests also run there, with the build's aliases.
export default defineConfig({
  envPrefix: "NEXT_PUBLIC_",
  plugins: [react()],
  test: {
    environment: "jsdom",
    setupFiles: ["tests/setup.ts"],
    restoreMocks: true,
    unstubGlobals: true,
    unstubEnvs: true,
    // The suite's one limit (tests/limits.ts); Testing Library's waits get theirs in
    // tests/setup.ts.
    testTimeout: testLimitMs,
    hookTimeout: testLimitMs,
    expect: { poll: { timeout: waitLimitMs } },
    projects: [
      {
        extends: true,
        test: {
          name: "react",
          include: ["src/**/*.test.{ts,tsx}", "tests/**/*.test.{ts,tsx}", "vite/**/*.test.ts"],
        },
      },
      {
        extends: true,
        resolve: {
          alias: [
            ...preactInPlaceOfReact,
            // What the testing library acts through when React has no act of its own.
            { find: /^react-dom\/test-utils$/, replacement: "preact/test-utils" },
            // The packages the card's tests reach React through, in their module builds (as
            // the browser build takes them), which the aliases above then reach as well.
            {
              find: /^@testing-library\/react$/,
              replacement: "@testing-library/react/dist/@testing-library/react.esm.js",
            },
            { find: /^lucide-react$/, replacement: "lucide-react/dist/esm/lucide-react.mjs" },
          ],
        },
        test: {
          name: "preact",
          env: { TAVREN_CARD_RUNTIME: "preact" },
          include: ["src/features/quick-capture/**/*.test.{ts,tsx}"],
          server: { deps: { inline: [/@testing-library\/react/, /lucide-react/] } },
        },
      },
    ],
  },
});

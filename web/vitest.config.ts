import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";
import { testLimitMs, waitLimitMs } from "./tests/limits.ts";
import { preactInPlaceOfReact } from "./vite/preact-aliases.ts";

// Unit tests of the page code in jsdom; they sit beside what they test. Every document ships on
// Preact (vite/preact-aliases.ts), so the tests run there too, with the build's aliases.
export default defineConfig({
  envPrefix: "NEXT_PUBLIC_",
  plugins: [react()],
  resolve: {
    alias: [
      ...preactInPlaceOfReact,
      // What the testing library acts through when React has no act of its own.
      { find: /^react-dom\/test-utils$/, replacement: "preact/test-utils" },
      // The testing library in its module build (as a browser build takes it).
      {
        find: /^@testing-library\/react$/,
        replacement: "@testing-library/react/dist/@testing-library/react.esm.js",
      },
    ],
  },
  test: {
    include: ["src/**/*.test.{ts,tsx}", "tests/**/*.test.{ts,tsx}", "vite/**/*.test.ts"],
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
    // The card's check that "react" is Preact here.
    env: { TAVREN_CARD_RUNTIME: "preact" },
    // Packages that import React must reach it through the aliases, not be loaded by node as
    // they are, which would give them React itself beside the views' Preact. The optimizer
    // bundles lucide-react and React's CommonJS shims into files that still import "react";
    // those files, the testing library and @tiptap/react's module then run through the aliases.
    // @tiptap/react stays unbundled: its bundle would carry a second copy of the editor core
    // beside the one the notes import.
    server: {
      deps: { inline: [/@testing-library\/react/, /@tiptap\/react/, /node_modules\/\.vite\//] },
    },
    deps: {
      optimizer: {
        client: {
          enabled: true,
          include: [
            "lucide-react",
            "use-sync-external-store/shim/index.js",
            "use-sync-external-store/shim/with-selector.js",
          ],
        },
      },
    },
  },
});

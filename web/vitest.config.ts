import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";

// Unit tests of the page code in jsdom; they sit beside what they test.
export default defineConfig({
  envPrefix: "NEXT_PUBLIC_",
  plugins: [react()],
  test: {
    include: ["src/**/*.test.{ts,tsx}", "tests/**/*.test.{ts,tsx}", "vite/**/*.test.ts"],
    environment: "jsdom",
    setupFiles: ["tests/setup.ts"],
    restoreMocks: true,
    unstubGlobals: true,
    unstubEnvs: true,
    // A page walked through with user events takes a second or two alone, and several times
    // that when every processor of the machine is busy; a view that opens a note loads the
    // whole editor on first use. The limit is there to stop a hang.
    testTimeout: 20_000,
  },
});

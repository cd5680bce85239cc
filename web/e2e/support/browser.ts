import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";
import { chromium, type Browser } from "playwright-core";

export { serveDist, distDir, type SiteServer } from "./serve-dist";

// No network traffic of its own, no first-run work: the flows talk only to
// loopback servers the tests start.
const chromiumArgs = [
  "--headless",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

/** Debian's chromium from PATH (playwright-core downloads no browser of its own). */
export function findChromium(): string {
  for (const dir of (process.env.PATH ?? "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not in this directory
      }
    }
  }
  throw new Error("chromium is not on PATH: install Debian's chromium package");
}

/**
 * Starts a headless chromium. Every launch gets a fresh temporary profile
 * (Playwright creates and removes the user-data directory), so no state leaks
 * between test files. Close it in afterAll.
 */
export function launchBrowser(): Promise<Browser> {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: chromiumArgs });
}

import { afterAll, beforeAll } from "vitest";
import type { Browser, BrowserContext, BrowserContextOptions, Page } from "playwright-core";
import { launchBrowser, serveDist, type SiteServer } from "./browser";

export interface App {
  readonly browser: Browser;
  readonly server: SiteServer;
  /** The address of a site path on the test server. */
  url(path: string): string;
  /** A page in a fresh context (its own storage), closed with the browser. */
  newPage(options?: BrowserContextOptions): Promise<Page>;
}

/**
 * For a test file: starts the site server and a browser before its tests and
 * stops both after them. Use the returned object inside tests only.
 */
export function useApp(): App {
  let browser: Browser | undefined;
  let server: SiteServer | undefined;
  const contexts: BrowserContext[] = [];

  beforeAll(async () => {
    [server, browser] = await Promise.all([serveDist(), launchBrowser()]);
  });
  afterAll(async () => {
    await Promise.all(contexts.map((context) => context.close()));
    await browser?.close();
    await server?.close();
  });

  const started = <T>(value: T | undefined): T => {
    if (value === undefined) throw new Error("useApp() is used before its beforeAll ran");
    return value;
  };

  return {
    get browser() {
      return started(browser);
    },
    get server() {
      return started(server);
    },
    url: (path) => started(server).url(path),
    async newPage(options) {
      const context = await started(browser).newContext(options);
      contexts.push(context);
      return context.newPage();
    },
  };
}

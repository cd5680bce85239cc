import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll } from "vitest";
import type { Browser, BrowserContext, BrowserContextOptions, Page } from "playwright-core";
import { launchBrowser, serveDist, type SiteServer } from "./browser";
import { waitLimitMs } from "../../tests/limits";
import { startMemoryd, type MemoryService } from "./memory-service";
import {
  routeService,
  serviceControl,
  type ServiceControl,
  type ServiceRequest,
} from "./service-route";

export interface AppOptions {
  /**
   * What answers the pages' memory service address. "demo": a `memoryd --demo` of the test's
   * own, started before and stopped after the file's tests. "none" (the default): no service,
   * every request fails as a refused connection. Never whatever listens on the real address.
   */
  service?: "demo" | "none";
}

export interface App {
  readonly browser: Browser;
  readonly server: SiteServer;
  /** The memory service the pages see, and ways to make it fail. */
  readonly service: ServiceControl;
  /** The address of a site path on the test server. */
  url(path: string): string;
  /** A page in a fresh context (its own storage), closed with the browser. */
  newPage(options?: BrowserContextOptions): Promise<Page>;
}

/** $TAVREN_MEMORYD (set by ctest), else the default preset's build. */
function memorydBinary(): string {
  const binary =
    process.env.TAVREN_MEMORYD ??
    fileURLToPath(new URL("../../../build/default/memoryd/memoryd", import.meta.url));
  if (!existsSync(binary)) {
    throw new Error(`no memoryd at ${binary}: build target memoryd or set TAVREN_MEMORYD`);
  }
  return binary;
}

/**
 * For a test file: starts the site server, a browser and, when asked, a demo memory service
 * before its tests and stops them after. Use the returned object inside tests only.
 */
export function useApp(options: AppOptions = {}): App {
  let browser: Browser | undefined;
  let server: SiteServer | undefined;
  let memoryd: MemoryService | undefined;
  let control: ServiceControl | undefined;
  const requests: ServiceRequest[] = [];
  const contexts: BrowserContext[] = [];

  beforeAll(async () => {
    const demo = options.service === "demo" ? startMemoryd(memorydBinary()) : undefined;
    const [site, launched, service] = await Promise.allSettled([
      serveDist(),
      launchBrowser(),
      demo,
    ]);
    // What did start is kept for afterAll to stop when something else could not: a service
    // left running would outlive the suite.
    if (site.status === "fulfilled") server = site.value;
    if (launched.status === "fulfilled") browser = launched.value;
    if (service.status === "fulfilled") memoryd = service.value;
    for (const started of [site, launched, service]) {
      if (started.status === "rejected") throw started.reason;
    }
    control = serviceControl(memoryd?.origin ?? null, requests);
  });
  afterAll(async () => {
    await Promise.all(contexts.map((context) => context.close()));
    await browser?.close();
    await Promise.all([server?.close(), memoryd?.close()]);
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
    get service() {
      return started(control);
    },
    url: (path) => started(server).url(path),
    async newPage(contextOptions) {
      const context = await started(browser).newContext(contextOptions);
      contexts.push(context);
      // Every wait and action of the flow may take what the suite's limit allows.
      context.setDefaultTimeout(waitLimitMs);
      await routeService(context, started(control).origin, requests);
      return context.newPage();
    },
  };
}

// The memory client in a real browser, from a page of one loopback origin, against a memory
// service of another: every request carries Content-Type application/json, so each one is
// preceded by a CORS preflight that the service must pass.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./support/browser";
import { bundleClient, serveClientPage, type ClientPage } from "./support/client-page";
import { freePort, startMemoryService, type MemoryService } from "./support/memory-service";
import type * as Client from "../src/client";
import { waitLimitMs } from "../tests/limits";

declare global {
  interface Window {
    client: typeof Client;
  }
}

let service: MemoryService;
let site: ClientPage;
let browser: Browser;
let page: Page;
const consoleLines: string[] = [];

beforeAll(async () => {
  service = await startMemoryService();
  [site, browser] = await Promise.all([
    bundleClient(service.origin).then(serveClientPage),
    launchBrowser(),
  ]);
  page = await browser.newPage();
  page.setDefaultTimeout(waitLimitMs);
  page.on("console", (message) => consoleLines.push(message.text()));
  await page.goto(site.url);
  await page.waitForFunction(() => window.client !== undefined);
});

afterAll(async () => {
  await browser?.close();
  await Promise.all([site?.close(), service?.close()]);
});

describe(`the memory client in Chromium against the ${process.env.TAVREN_MEMORYD ? "sample service" : "stand-in service"}`, () => {
  it("is built with the configured service address, of another origin", async () => {
    expect(await page.evaluate(() => window.client.memoryApi.baseUrl)).toBe(service.origin);
    expect(site.origin).not.toBe(service.origin);
  });

  it("passes the preflight and reads a JSON answer", async () => {
    const health = await page.evaluate(() => window.client.memoryApi.healthCheck());
    expect(health).toBeTypeOf("object");
    expect(consoleLines).toContain(`🚀 Fetching: ${service.origin}/health`);
    expect(consoleLines).toContain("📥 Response status: 200 OK");
    if (service.kind === "stand-in") {
      expect(service.preflights).toContainEqual({
        path: "/health",
        origin: site.origin,
        method: "GET",
        headers: "content-type",
      });
    }
  });

  it("searches, loads a detail view and fetches its screenshot's bytes", async () => {
    const outcome = await page.evaluate(async () => {
      const { memoryApi, imageFileName } = window.client;
      const found = await memoryApi.searchByGoalId("goal_learning", {
        k: 30,
        threshold: 0.3,
        include_stats: true,
        include_image: true,
      });
      const first = found.snapshots.find((snapshot) => snapshot.image_url && snapshot.snapshot_id);
      if (!first) return { count: found.snapshots.length };
      const detail = await memoryApi.loadDetailViewData({
        snapshot_id: first.snapshot_id,
        episode_id: first.episode_id,
        image_path: first.image_url,
      });
      const image = await memoryApi.getImage({ filename: imageFileName(first.image_url) });
      return {
        count: found.snapshots.length,
        snapshotId: first.snapshot_id,
        detailId: detail.snapshot?.snapshot_id,
        episodeSize: detail.episode?.snapshots?.length ?? 0,
        similar: Array.isArray(detail.similar),
        imageUrl: detail.imageUrl,
        imageType: image.type,
        imageBytes: image.size,
      };
    });
    expect(outcome.count).toBeGreaterThan(0);
    expect(outcome.detailId).toBe(outcome.snapshotId);
    expect(outcome.episodeSize).toBeGreaterThan(0);
    expect(outcome.similar).toBe(true);
    expect(outcome.imageUrl).toMatch(new RegExp(`^${service.origin}/images/[^/]+$`));
    expect(outcome.imageType).toMatch(/^image\//);
    expect(outcome.imageBytes).toBeGreaterThan(0);
    expect(consoleLines.some((line) => line.startsWith("Failed to fetch"))).toBe(false);
  });

  it("reads an error answer across origins and fails with its message", async () => {
    const message = await page.evaluate(() =>
      window.client.memoryApi.getSnapshot("no-such-snapshot").then(
        () => "answered",
        (failure: Error) => failure.message,
      ),
    );
    expect(message).toBe("Not Found");
    expect(consoleLines.some((line) => line.startsWith("⚠️ API error:"))).toBe(true);
  });

  it("fails as no service at the address when nothing listens there", async () => {
    const nobody = `http://127.0.0.1:${await freePort()}`;
    const failure = await page.evaluate(async (baseUrl) => {
      const api = window.client.createMemoryApi({ baseUrl });
      return api.healthCheck().then(
        () => null,
        (error: Error) => ({ name: error.name, message: error.message }),
      );
    }, nobody);
    expect(failure).toEqual({
      name: "ServiceUnreachableError",
      message: `Can't reach the memory service at ${nobody}`,
    });
    expect(
      consoleLines.some((line) => line.startsWith("🔥 Fetch error: ServiceUnreachableError")),
    ).toBe(true);
  });
});

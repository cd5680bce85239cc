// Every page that reads the memory service, with the service stopped and then started again:
// the page says it cannot reach the service (and where it looked) instead of showing an empty
// history, and Retry brings the real content back.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { useApp } from "./support/app";
import { pagesServiceUrl } from "./support/service-route";

const app = useApp({ service: "demo" });

const unreachable = (page: Page) =>
  page.getByRole("alert").filter({ hasText: "Can't reach the memory service" });

async function expectUnreachable(page: Page) {
  await unreachable(page).waitFor();
  expect(await unreachable(page).textContent()).toContain(pagesServiceUrl);
}

/** Opens `path` with the service stopped: the page says so, and never shows `emptyText`. */
async function openStopped(path: string, emptyText?: string) {
  const page = await app.newPage();
  await app.service.makeUnreachable(page);
  await page.goto(app.url(path));
  await expectUnreachable(page);
  if (emptyText) expect(await page.getByText(emptyText).count()).toBe(0);
  return page;
}

async function retryWithTheServiceBack(page: Page) {
  await app.service.makeReachable(page);
  await page.getByRole("button", { name: "Retry" }).click();
  await unreachable(page).waitFor({ state: "detached" });
}

describe("with the memory service stopped", () => {
  it("home says so instead of an empty history, and Retry fills it", async () => {
    const page = await openStopped("/home", "No recent memories found");

    await retryWithTheServiceBack(page);
    const jumpBackIn = page.getByRole("region", { name: "Jump Back In" });
    await jumpBackIn.getByRole("button").first().waitFor();
  });

  it('memories says so on arrival instead of "No memories yet", and Retry makes it searchable', async () => {
    const page = await openStopped("/memories", "No memories yet");

    await retryWithTheServiceBack(page);
    await page.getByText("No memories yet").waitFor();
    await page.getByRole("textbox", { name: "Search your memories" }).fill("notes");
    await page.keyboard.press("Enter");
    await expect.poll(() => page.locator("[data-memory-card]").count()).toBeGreaterThan(0);
  });

  it('a memories search says so instead of "No memories yet", and Retry runs it again', async () => {
    const page = await app.newPage();
    await page.goto(app.url("/memories"));
    await app.service.makeUnreachable(page);
    const box = page.getByRole("textbox", { name: "Search your memories" });
    await box.fill("notes");
    await page.keyboard.press("Enter");
    await expectUnreachable(page);
    expect(await page.getByText("No memories yet").count()).toBe(0);

    await retryWithTheServiceBack(page);
    await expect.poll(() => page.locator("[data-memory-card]").count()).toBeGreaterThan(0);
    expect(await box.inputValue()).toBe("notes");

    // The service stops again before a memory is opened: its detail says so, and Retry loads it.
    await app.service.makeUnreachable(page);
    await page.locator("[data-memory-card]").first().click();
    await expectUnreachable(page);
    await retryWithTheServiceBack(page);
    await page.getByRole("heading", { level: 2 }).waitFor();
    await expect.poll(() => page.getByText("Loading details...").count()).toBe(0);
    expect(await page.getByText("Failed to load details").count()).toBe(0);
  });

  it("a service that takes the requests and never answers reads the same, after a short wait", async () => {
    const page = await app.newPage();
    await app.service.makeHung(page);
    await page.goto(app.url("/memories"));
    await page.getByText("Loading memories...").waitFor();
    await expectUnreachable(page);
    expect(await page.getByText("Request timed out").count()).toBe(0);

    await retryWithTheServiceBack(page);
    await page.getByText("No memories yet").waitFor();
  });

  it("the timeline opened while stopped shows its own state again once a search has answered", async () => {
    const page = await openStopped("/timeline");
    await app.service.makeReachable(page);
    const box = page.getByRole("textbox", { name: "Search your memories" });
    await box.fill("notes");
    await page.keyboard.press("Enter");
    const dots = page
      .getByRole("listbox", { name: "Snapshots on the timeline" })
      .getByRole("option");
    await dots.first().waitFor();
    await unreachable(page).waitFor({ state: "detached" });

    await box.fill("");
    await page.getByText("Search for memories to populate the timeline").waitFor();
    expect(await unreachable(page).count()).toBe(0);
  });

  it("the timeline says so on opening and after a priority search, and Retry recovers", async () => {
    const page = await openStopped("/timeline");

    await page.getByRole("button", { name: "Career Development" }).click();
    await page.getByRole("button", { name: "View Memories" }).click();
    await page.mouse.click(8, 360);
    await expectUnreachable(page);

    await retryWithTheServiceBack(page);
    await page
      .getByRole("listbox", { name: "Snapshots on the timeline" })
      .getByRole("option")
      .first()
      .waitFor();
  });
});

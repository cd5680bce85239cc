// The memories page in Chromium against a demo memory service of the test's own: search, open,
// walk on through similar memories and back along the trail.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "./support/app";
import { ringsClippedBy } from "./support/focus-ring";
import { pagesServiceUrl } from "./support/service-route";

const app = useApp({ service: "demo" });

async function openMemories(): Promise<{ page: Page; consoleLines: string[] }> {
  const page = await app.newPage({ viewport: { width: 1280, height: 860 } });
  const consoleLines: string[] = [];
  page.on("console", (message) => consoleLines.push(message.text()));
  await page.goto(app.url("/memories"));
  return { page, consoleLines };
}

const searchFor = async (page: Page, query: string) => {
  await page.getByRole("textbox", { name: "Search your memories" }).fill(query);
  await page.keyboard.press("Enter");
};
// The results stay in the page, hidden, while a detail or the similar list shows.
const cards = (page: Page) => page.locator("[data-memory-card]:visible");
const heading = (page: Page) => page.getByRole("heading", { level: 2 });
const trail = (page: Page) => page.getByRole("navigation", { name: "Breadcrumb" });
/** The entries after the home button. */
const trailLabels = async (page: Page) =>
  (await trail(page).getByRole("button").allInnerTexts()).slice(1);
const countLine = (page: Page) =>
  page.getByText(/^\d+( \(\+\d+ less relevant\))? memor(y|ies)$/).locator("visible=true");

describe("the memories page", () => {
  it("searches, opens, follows similar memories and walks back to the same results", async () => {
    const { page } = await openMemories();
    await page.getByText("No memories yet").waitFor();

    await searchFor(page, "code review");
    await countLine(page).waitFor();
    await page.getByRole("button", { name: "Best Match" }).click();
    await page.getByRole("menuitemradio", { name: "Most Recent" }).click();
    const resultsBefore = await cards(page).allInnerTexts();
    const countBefore = await countLine(page).innerText();
    expect(resultsBefore.length).toBeGreaterThan(1);

    // Open the second card from the keyboard.
    await cards(page).nth(1).focus();
    await page.keyboard.press("Enter");
    const opened = await heading(page).innerText();
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    expect(await trailLabels(page)).toHaveLength(1);
    const screenshot = page
      .getByRole("button", { name: "View screenshot full size" })
      .locator("img");
    expect(await screenshot.getAttribute("alt")).toBe(opened);
    const loaded = (image: HTMLImageElement) => image.decode().then(() => image.naturalWidth);
    expect(await screenshot.evaluate(loaded)).toBeGreaterThan(0);

    // A similar tile: the trail grows by one and the detail shows it.
    const similar = page.getByRole("complementary", { name: "Similar" });
    await similar.getByRole("listitem").first().getByRole("button").click();
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    expect(await trailLabels(page)).toHaveLength(2);
    const second = await heading(page).innerText();

    // View All: every similar item as a card, and the trail's "Similar to" entry.
    await page.getByRole("button", { name: "View All" }).click();
    await countLine(page).waitFor();
    const labels = await trailLabels(page);
    expect(labels).toHaveLength(3);
    expect(labels[2]).toMatch(/^Similar to "/);

    await cards(page).nth(2).click();
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    expect(await trailLabels(page)).toHaveLength(3);
    expect((await trailLabels(page))[2]).not.toMatch(/^Similar to/);

    // Back along the breadcrumbs to the second item, then home.
    await trail(page).getByRole("button").nth(2).click();
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    expect(await heading(page).innerText()).toBe(second);
    expect(await trailLabels(page)).toHaveLength(2);

    await page.getByRole("button", { name: "Back to results" }).click();
    await trail(page).waitFor({ state: "detached" });
    expect(await cards(page).allInnerTexts()).toEqual(resultsBefore);
    expect(await countLine(page).innerText()).toBe(countBefore);
    expect(await page.getByRole("button", { name: "Most Recent" }).count()).toBe(1);
    expect(
      await cards(page)
        .nth(1)
        .evaluate((card) => card === document.activeElement),
    ).toBe(true);
    expect(app.service.requestsTo("/search?")).toHaveLength(1);
  });

  it("pages in ten more cards each time the end of the list comes near the window", async () => {
    const { page } = await openMemories();
    await searchFor(page, "code review");
    await countLine(page).waitFor();
    expect(await countLine(page).innerText()).toBe("30 memories");
    expect(await cards(page).count()).toBe(10);
    const scrollToEnd = () =>
      page.locator("[data-memories-content]").evaluate((region) => {
        region.scrollTop = region.scrollHeight;
      });
    for (const shown of [20, 30]) {
      await scrollToEnd();
      await expect.poll(() => cards(page).count()).toBe(shown);
    }
    expect(await page.locator("[data-paging-marker]").count()).toBe(0);
  });

  it("keeps the keyboard focus in sight: clear of the dock, its ring whole in the trail", async () => {
    const { page } = await openMemories();
    await searchFor(page, "code review");
    await countLine(page).waitFor();
    const dockTop = (await page.locator("[data-bottom-dock]").boundingBox())!.y;
    // Down the list from the sort control, past the cards that fit above the dock.
    await page.getByRole("button", { name: "Best Match" }).focus();
    for (let card = 0; card < 7; card++) {
      await page.keyboard.press("Tab");
      const bottom = await page.evaluate(
        () => document.activeElement!.getBoundingClientRect().bottom,
      );
      expect(bottom).toBeLessThanOrEqual(dockTop);
    }

    await page.keyboard.press("Enter");
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    expect(await ringsClippedBy(trail(page))).toBe(0);
  });

  it("wraps a title and summary without spaces inside the card", async () => {
    const { page } = await openMemories();
    // One answer of the page's own, ahead of the demo service: ids, hashes and paths come as
    // one long word.
    const word = "Q".repeat(400);
    await page.route(
      (url) => url.origin === new URL(pagesServiceUrl).origin,
      (route) =>
        route.fulfill({
          contentType: "application/json",
          headers: { "access-control-allow-origin": "*" },
          body: JSON.stringify({
            results: [{ snapshot_id: "s1", title: word, summary: word, similarity: 0.9 }],
          }),
        }),
    );
    await searchFor(page, "hash");
    await cards(page).first().waitFor();
    const lines = await cards(page)
      .first()
      .locator(".line-clamp-2")
      .evaluateAll((texts) =>
        texts.map((text) => ({
          overflows: text.scrollWidth > text.clientWidth,
          lines: Math.round(text.clientHeight / parseFloat(getComputedStyle(text).lineHeight)),
        })),
      );
    expect(lines).toEqual([
      { overflows: false, lines: 2 },
      { overflows: false, lines: 2 },
    ]);
  });

  it("says it cannot reach the service, not that there are no memories, and logs the failure", async () => {
    const { page, consoleLines } = await openMemories();
    await app.service.makeUnreachable(page);
    await searchFor(page, "code review");
    await page
      .getByRole("textbox", { name: "Search your memories" })
      .and(page.locator(":enabled"))
      .waitFor();
    await page.getByText("Can't reach the memory service").waitFor();
    expect(await page.getByText("No memories yet").count()).toBe(0);
    expect(consoleLines.some((line) => line.startsWith("❌ Search failed:"))).toBe(true);
  });
});

// The detail view in Chromium against a demo memory service: what only a real layout shows (the
// columns from 1024 px, the viewer's sizes) and the walk through it by keyboard.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "./support/app";

const app = useApp({ service: "demo" });

async function openDetail(width: number, height = 860): Promise<Page> {
  const page = await app.newPage({ viewport: { width, height } });
  await page.goto(app.url("/memories"));
  await page.getByRole("textbox", { name: "Search your memories" }).fill("code review");
  await page.keyboard.press("Enter");
  await page.locator("[data-memory-card]:visible").first().click();
  await page.getByText("Loading details...").waitFor({ state: "detached" });
  await similarPanel(page).waitFor();
  return page;
}

const similarPanel = (page: Page) => page.getByRole("complementary", { name: "Similar" });
const screenshotButton = (page: Page) =>
  page.getByRole("button", { name: "View screenshot full size" });
const viewer = (page: Page) => page.getByRole("dialog");

async function box(locator: Locator) {
  const found = await locator.boundingBox();
  if (!found) throw new Error(`no box for ${locator}`);
  return found;
}

/** Presses Tab until the focus is inside `within`, at most `limit` times. */
async function tabInto(page: Page, within: Locator, limit = 80) {
  for (let i = 0; i < limit; i++) {
    await page.keyboard.press("Tab");
    if (await within.evaluate((node) => node.contains(document.activeElement))) return;
  }
  throw new Error("Tab never reached it");
}

describe("the detail view", () => {
  it.each([
    [1280, "beside"],
    [1024, "beside"],
    [1000, "below"],
  ])("at %i px puts the similar panel %s the main column", async (width, where) => {
    const page = await openDetail(width);
    // The picture's own layout, not the box that holds its place while it is on its way (a
    // picture the service makes on its first request comes a little after the details).
    await expect
      .poll(async () => (await box(screenshotButton(page))).height)
      .toBeLessThanOrEqual(400);
    const image = await box(screenshotButton(page));
    const panel = await box(similarPanel(page));
    if (where === "beside") {
      expect(panel.x).toBeGreaterThan(image.x + image.width);
      expect(Math.abs(panel.y - image.y)).toBeLessThan(2);
    } else {
      expect(panel.y).toBeGreaterThan(image.y + image.height);
    }
    const fade = await page
      .locator("article")
      .evaluate((node) => getComputedStyle(node).animationDuration);
    expect(fade).toBe("0.2s");
  });

  it("shows the screenshot full-size and returns to it, by keyboard", async () => {
    const page = await openDetail(1280, 800);
    await tabInto(page, screenshotButton(page));
    await page.keyboard.press("Enter");
    await viewer(page).waitFor();

    const layer = await box(viewer(page));
    expect(layer).toEqual({ x: 0, y: 0, width: 1280, height: 800 });
    const picture = await box(viewer(page).getByRole("img"));
    expect(picture.width).toBeLessThanOrEqual(1280 * 0.9 + 0.5);
    expect(picture.height).toBeLessThanOrEqual(800 * 0.9 + 0.5);
    const close = page.getByRole("button", { name: "Close image viewer" });
    const closeBox = await box(close);
    expect([closeBox.y, 1280 - closeBox.x - closeBox.width]).toEqual([40, 40]);
    expect(await close.evaluate((node) => node === document.activeElement)).toBe(true);

    await page.keyboard.press("Tab");
    expect(await close.evaluate((node) => node === document.activeElement)).toBe(true);
    await viewer(page).getByRole("img").click();
    expect(await viewer(page).count()).toBe(1);

    await page.keyboard.press("Escape");
    await viewer(page).waitFor({ state: "detached" });
    expect(await screenshotButton(page).evaluate((node) => node === document.activeElement)).toBe(
      true,
    );
    await page.keyboard.press(" ");
    await viewer(page).waitFor();
    await page.keyboard.press("Enter");
    await viewer(page).waitFor({ state: "detached" });
  });

  it("reaches a similar tile by Tab with a visible ring, and follows it on Enter", async () => {
    const page = await openDetail(1280);
    const trailBefore = await page.getByRole("navigation", { name: "Breadcrumb" }).innerText();
    await tabInto(page, similarPanel(page).getByRole("listitem").first());
    const ring = await page.evaluate(() => {
      const focused = getComputedStyle(document.activeElement!);
      const probe = document.createElement("span");
      probe.style.color = "var(--ring)";
      document.body.append(probe);
      const ringColour = getComputedStyle(probe).color;
      probe.remove();
      return { style: focused.outlineStyle, colour: focused.outlineColor, ringColour };
    });
    expect(ring.style).toBe("solid");
    expect(ring.colour).toBe(ring.ringColour);

    await page.keyboard.press("Enter");
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    expect(await page.getByRole("navigation", { name: "Breadcrumb" }).innerText()).not.toBe(
      trailBefore,
    );
    // The keyboard carries on from within the page, not from the top of the document.
    expect(await page.evaluate(() => document.activeElement !== document.body)).toBe(true);
  });

  it("shows another moment of the episode when its thumbnail is chosen, one more trail step", async () => {
    const page = await openDetail(1280);
    const thumbnails = page.locator("button[aria-pressed]");
    await thumbnails.first().waitFor();
    const trail = page.getByRole("navigation", { name: "Breadcrumb" });
    const steps = await trail.getByRole("button").count();
    const heading = page.getByRole("heading", { level: 2 });
    const before = await heading.textContent();
    await page.locator('button[aria-pressed="false"]').first().click();
    await expect.poll(() => trail.getByRole("button").count()).toBe(steps + 1);
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    await page.locator('button[aria-pressed="true"]').first().waitFor();
    expect(await heading.textContent()).not.toBe(before);
    // Back one step along the trail: the first moment again.
    await trail
      .getByRole("button")
      .nth(steps - 1)
      .click();
    await expect.poll(() => heading.textContent()).toBe(before);
  });

  it("leaves quiet boxes of the pictures' own sizes when the service stops giving them", async () => {
    const page = await app.newPage({ viewport: { width: 1280, height: 860 } });
    await page.goto(app.url("/memories"));
    await page.getByRole("textbox", { name: "Search your memories" }).fill("code review");
    await page.keyboard.press("Enter");
    const card = page.locator("[data-memory-card]:visible").first();
    await card.waitFor();
    // The moments are listed; from now on no picture comes.
    await app.service.failNext(page, "/images/", { status: 503, times: 1_000 });
    await card.click();
    await page.getByText("Loading details...").waitFor({ state: "detached" });

    const placeholder = (within: Locator) => within.locator("[data-picture-placeholder]").first();
    const [tile, moment, screenshot] = [
      placeholder(similarPanel(page)),
      placeholder(page.locator("button[aria-pressed]")),
      placeholder(page.locator("[data-detail-screenshot]")),
    ];
    await Promise.all([tile.waitFor(), moment.waitFor(), screenshot.waitFor()]);
    const broken = await page
      .locator("img")
      .evaluateAll((images) =>
        (images as HTMLImageElement[])
          .filter((image) => image.complete && image.naturalWidth === 0)
          .map((image) => image.alt),
      );
    expect(broken).toEqual([]);
    expect((await box(tile)).height).toBe(160);
    const momentBox = await box(moment);
    expect([momentBox.width, momentBox.height]).toEqual([92, 64]);
    const screenshotBox = await box(screenshot);
    expect(screenshotBox.height).toBeLessThanOrEqual(400);
    expect(screenshotBox.width / screenshotBox.height).toBeCloseTo(16 / 9, 1);
    expect(await screenshotButton(page).count()).toBe(0);
  });

  it("has the notes editor's code fetched while idle, before any memory opens", async () => {
    const page = await app.newPage();
    const fetched: string[] = [];
    page.on("request", (request) => fetched.push(new URL(request.url()).pathname));
    await page.goto(app.url("/memories"));
    await expect
      .poll(() => fetched.some((path) => /^\/assets\/NotesSection-[\w-]+\.js$/.test(path)))
      .toBe(true);
  });

  it("draws the heading and the picture at once while the notes are still on their way", async () => {
    const page = await app.newPage({ viewport: { width: 1280, height: 860 } });
    let release: () => void = () => {};
    const held = new Promise<void>((done) => (release = done));
    await page.route("**/assets/NotesSection-*", async (route) => {
      await held;
      await route.continue();
    });
    // Not until "load": on a busy machine the page may ask for the held code (fetched while
    // idle, at the latest a few seconds after the first paint) before it has loaded, and the
    // load event would then wait for it.
    await page.goto(app.url("/memories"), { waitUntil: "domcontentloaded" });
    await page.getByRole("textbox", { name: "Search your memories" }).fill("code review");
    await page.keyboard.press("Enter");
    await page.locator("[data-memory-card]:visible").first().click();
    await page.getByText("Loading details...").waitFor({ state: "detached" });
    await page.locator("article").getByRole("heading", { level: 2 }).waitFor();
    await screenshotButton(page).waitFor();
    await page.getByRole("search").waitFor();
    const notes = page.getByRole("region", { name: "Notes" });
    expect(await notes.getAttribute("aria-busy")).toBe("true");
    expect(await notes.getByRole("status", { name: "Loading" }).count()).toBe(1);
    release();
    await notes.getByRole("button", { name: "Add Note" }).waitFor();
  });
});

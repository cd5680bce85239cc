// The home page in Chromium through the built pages, against a `memoryd --demo` of its own.
// The demo data may change, so what the page should show is worked out from the answers the
// service gave the page itself.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import type { Snapshot, SnapshotList } from "../src/client";
import { entryTitle } from "../src/features/home/entry-text";
import { keptHighlights, newestRecent, shownHighlights } from "../src/features/home/ranges";
import { useApp } from "./support/app";
import { pagesServiceUrl } from "./support/service-route";

const app = useApp({ service: "demo" });

const dayMs = 86_400_000;

async function openHome(page: Page) {
  await page.goto(app.url("/home"));
  await page.getByRole("region", { name: "Jump Back In" }).waitFor();
}

/** Waits until neither list is loading any more. */
async function loaded(page: Page) {
  await expect.poll(() => page.getByRole("status").count()).toBe(0);
}

/** What the service answered the page's request to that range (asked again, the same way). */
async function answerTo(path: string): Promise<Snapshot[]> {
  const response = await fetch(app.service.origin + path);
  return ((await response.json()) as SnapshotList).snapshots;
}

/** The page's two range requests, told apart by their window. */
function rangeRequests(since: number) {
  const asked = app.service.requestsTo("/snapshots/range").slice(since);
  const params = asked.map((request) => new URL(request.path, "http://service").searchParams);
  const windowDays = (query: URLSearchParams) =>
    (Date.parse(query.get("end_date")!) - Date.parse(query.get("start_date")!)) / dayMs;
  return {
    count: asked.length,
    recent: asked[params.findIndex((query) => windowDays(query) === 7)],
    highlights: asked[params.findIndex((query) => windowDays(query) === 30)],
    params,
  };
}

/** Every range request whose `k` is this one fails with a server error. */
async function failRange(page: Page, k: string) {
  const service = new URL(pagesServiceUrl);
  await page.context().route(
    (url) =>
      url.origin === service.origin &&
      url.pathname === "/snapshots/range" &&
      url.searchParams.get("k") === k,
    (route) =>
      route.fulfill({
        status: 500,
        contentType: "application/json",
        headers: { "access-control-allow-origin": route.request().headers()["origin"] ?? "*" },
        body: JSON.stringify({ detail: [{ loc: [], msg: "range is down", type: "test" }] }),
      }),
  );
}

const jumpBackIn = (page: Page) => page.getByRole("region", { name: "Jump Back In" });
const highlights = (page: Page) => page.getByRole("region", { name: "Highlights" });
const questionBox = (page: Page) => page.getByRole("textbox", { name: "Ask about your memories" });

describe("the home page against the sample service", () => {
  it("fills both sections from two range requests started together", async () => {
    const page = await app.newPage();
    const since = app.service.requestsTo("/snapshots/range").length;
    await openHome(page);
    await loaded(page);

    const asked = rangeRequests(since);
    expect(asked.count).toBe(2);
    for (const query of asked.params) {
      expect(query.get("start_date")).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
      expect(query.get("end_date")).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    }
    expect(asked.recent?.path).toMatch(/&k=10&include_image=true&include_stats=false$/);
    expect(asked.highlights?.path).toMatch(/&k=20&include_image=false&include_stats=false$/);

    const recent = newestRecent(await answerTo(asked.recent!.path));
    expect(recent.length).toBeGreaterThan(0);
    const entries = jumpBackIn(page).getByRole("button");
    // The title is the line after the date.
    const titles = await entries.evaluateAll((buttons) =>
      buttons.map((button) => button.querySelector("time")?.nextSibling?.textContent),
    );
    expect(titles).toEqual(recent.map(entryTitle));
    const dates = await entries.locator("time").allTextContents();
    for (const date of dates) expect(date).toMatch(/^[A-Z][a-z]{2} \d{1,2}, \d{1,2}:\d\d [AP]M$/);

    // Thumbnails come straight from the answer's image addresses, drawn 128 x 96.
    const thumbnails = entries.getByRole("img");
    expect(await thumbnails.count()).toBe(recent.filter((shot) => shot.image_url).length);
    await expect
      .poll(() =>
        thumbnails.evaluateAll((images) =>
          images.every((image) => (image as HTMLImageElement).naturalWidth > 0),
        ),
      )
      .toBe(true);
    const box = await thumbnails.first().boundingBox();
    expect([box?.width, box?.height]).toEqual([128, 96]);

    const shown = shownHighlights(keptHighlights(await answerTo(asked.highlights!.path)));
    const articles = highlights(page).getByRole("article");
    expect(await articles.count()).toBe(shown.length);
    for (const [index, snapshot] of shown.entries()) {
      const article = articles.nth(index);
      const bullets = await article.getByRole("listitem").allInnerTexts();
      expect(bullets.length).toBe(Math.min(3, snapshot.bullets?.length ?? 0));
      if (snapshot.title) expect(await article.locator("h3").textContent()).toBe(snapshot.title);
      expect(await article.locator("time").innerText()).toMatch(/^([A-Z]{3} \d{1,2})?$/);
    }
  });

  it.each([
    {
      failing: "recent",
      k: "10",
      log: "Failed to load recent memories:",
      empty: "No recent memories found",
      intact: highlights,
    },
    {
      failing: "highlights",
      k: "20",
      log: "Failed to load composite memories:",
      empty: "Memory highlights will appear here as you capture more moments.",
      intact: jumpBackIn,
    },
  ])("a failing $failing load leaves the other section intact", async (c) => {
    const page = await app.newPage();
    const errors: string[] = [];
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(message.text());
    });
    await failRange(page, c.k);
    await openHome(page);
    await loaded(page);
    await page.getByText(c.empty).waitFor();
    const intact = c.intact(page);
    expect(
      await intact.getByRole(c.failing === "recent" ? "article" : "button").count(),
    ).toBeGreaterThan(0);
    expect(errors.some((line) => line.startsWith(c.log) && line.includes("range is down"))).toBe(
      true,
    );
  });
});

describe("the question box", () => {
  it("answers a second after asking and gives the lists back when emptied", async () => {
    const page = await app.newPage();
    await page.clock.install();
    const since = app.service.requestsTo("/snapshots/range").length;
    await openHome(page);
    await loaded(page);
    // From here on, time moves only when the test says so.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
    const ask = page.getByRole("button", { name: "Ask" });

    // Spaces alone ask nothing, by button or by Enter.
    await questionBox(page).fill("   ");
    expect(await ask.isDisabled()).toBe(true);
    await questionBox(page).press("Enter");
    expect(await page.getByRole("region", { name: "Response" }).count()).toBe(0);

    await questionBox(page).fill("  what  did I\tread?");
    expect(await ask.isEnabled()).toBe(true);
    await questionBox(page).press("Enter");
    const response = page.getByRole("region", { name: "Response" });
    await response.getByRole("status").waitFor();
    expect(await jumpBackIn(page).count()).toBe(0);
    expect(await questionBox(page).isDisabled()).toBe(true);
    expect(await ask.isDisabled()).toBe(true);

    await page.clock.runFor(999);
    expect(await response.getByRole("status").count()).toBe(1);
    await page.clock.runFor(1);
    const answer = response.locator("p");
    await answer.waitFor();
    // Drawn as typed: the line breaks and the runs of white space stand.
    expect(await answer.innerText()).toBe(
      'This is a placeholder response to your question: "  what  did I\tread?"\n\n' +
        "Once the LLM backend is connected, this will show actual answers based on your memories.",
    );
    expect(await answer.evaluate((p) => getComputedStyle(p).whiteSpace)).toBe("pre-wrap");
    expect(await questionBox(page).inputValue()).toBe("  what  did I\tread?");

    // The box has the focus back, so the user types on: editing keeps the answer, and asking
    // again replaces it after a new wait.
    expect(await questionBox(page).evaluate((input) => input === document.activeElement)).toBe(
      true,
    );
    await page.keyboard.press("Backspace");
    expect(await answer.isVisible()).toBe(true);
    await page.keyboard.press("Enter");
    await response.getByRole("status").waitFor();
    await page.clock.runFor(1000);
    await expect.poll(() => answer.innerText()).toContain('"  what  did I\tread"');

    // Emptying the box brings back the lists loaded at opening, without asking the service again.
    await questionBox(page).fill("");
    await jumpBackIn(page).getByRole("button").first().waitFor();
    expect(await response.count()).toBe(0);
    expect(rangeRequests(since).count).toBe(2);
  });
});

describe("a Jump Back In entry", () => {
  it("is reached by Tab with a visible focus and opens its moment on the memories page as a new history entry", async () => {
    const page = await app.newPage();
    await openHome(page);
    await loaded(page);
    const first = jumpBackIn(page).getByRole("button").first();
    // From the top of the document: past the header's links and buttons to the first entry.
    const focused = () => first.evaluate((button) => button === document.activeElement);
    for (let press = 0; press < 12 && !(await focused()); press++) await page.keyboard.press("Tab");
    expect(await focused()).toBe(true);
    const row = first.locator("span").first();
    expect(await row.evaluate((span) => getComputedStyle(span).outlineStyle)).toBe("solid");

    const before = await page.evaluate(() => history.length);
    const title = (await first.locator("span.font-medium").textContent())!.trim();
    await page.keyboard.press("Enter");
    await expect.poll(() => new URL(page.url()).pathname).toBe("/memories");
    expect(await page.evaluate(() => history.length)).toBe(before + 1);
    // That moment's detail, on a trail whose home button leads to the memories page itself.
    const heading = page.locator("article").getByRole("heading", { level: 2 });
    await heading.waitFor();
    expect((await heading.textContent())!.trim()).toBe(title);
    const trail = page.getByRole("navigation", { name: "Breadcrumb" });
    await trail.getByRole("button").first().click();
    await page.getByText("No memories yet").waitFor();
    expect(await heading.count()).toBe(0);

    await page.goBack();
    await jumpBackIn(page).waitFor();
    expect(new URL(page.url()).pathname).toBe("/home");
  });
});

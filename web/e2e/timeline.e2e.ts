// The timeline page in Chromium through the built pages, against a `memoryd --demo` of its
// own. Nothing here depends on the demo's exact titles: words to search for are taken from
// the service's own answers.
import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import type { SearchResponse } from "../src/client";
import { useApp } from "./support/app";
import { ringsClippedBy } from "./support/focus-ring";

const app = useApp({ service: "demo" });

const track = (page: Page) => page.getByRole("listbox", { name: "Snapshots on the timeline" });
const dots = (page: Page) => track(page).getByRole("option");
const windowLine = (page: Page) => page.getByTestId("timeline-window").textContent();
const labels = (page: Page) =>
  page
    .locator("[data-timeline-labels] span")
    .evaluateAll((spans) =>
      spans.map((span) => `${span.textContent}@${(span as HTMLElement).style.left}`),
    );
const removeFilter = (page: Page) => page.getByRole("button", { name: "Remove filter" });

async function openWithPriority(page: Page, chip: string) {
  await page.goto(app.url("/timeline"));
  await page.getByRole("button", { name: chip }).click();
  await page.getByRole("button", { name: "View Memories" }).click();
  await dots(page).first().waitFor();
  // A press outside (on the page's left margin) shuts the popover, so nothing covers the axis.
  await page.mouse.click(8, (page.viewportSize()?.height ?? 720) / 2);
  await expect.poll(() => page.getByRole("dialog").count()).toBe(0);
}

async function pointAtTrack(page: Page, share = 0.5) {
  const box = (await track(page).boundingBox())!;
  await page.mouse.move(box.x + box.width * share, box.y + box.height / 2);
  return box;
}

/** The centre of the best-scored dot (the first drawn). */
async function bestDot(page: Page) {
  const box = (await dots(page).first().boundingBox())!;
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

describe("the timeline page against the sample service", () => {
  it("fills the axis from a priority with its chip; a text search keeps the chip; removing it empties the axis", async () => {
    const page = await app.newPage();
    await openWithPriority(page, "Learning / Education");
    expect(await windowLine(page)).toMatch(
      / of \d+ snapshots • Search: "Priority: Learning & Education"$/,
    );
    expect(await removeFilter(page).locator("..").textContent()).toContain("Learning & Education");

    // A word the service certainly knows: the first word of a hit's title for this priority.
    const answer = (await (
      await fetch(`${app.service.origin}/search?q=goal%3Agoal_learning&k=5&types=snapshot`)
    ).json()) as SearchResponse;
    const word = answer.results
      .map((hit) => hit.title ?? "")
      .join(" ")
      .match(/[A-Za-z]{4,}/)![0];
    await page.getByRole("textbox", { name: "Search your memories" }).fill(word);
    await page.keyboard.press("Enter");
    await expect.poll(() => windowLine(page)).toContain(`• Search: "${word}"`);
    expect(await removeFilter(page).isVisible()).toBe(true);

    await removeFilter(page).click();
    await page.getByText("Search for memories to populate the timeline").waitFor();
    expect(await removeFilter(page).count()).toBe(0);
  });

  it("zooms under the wheel and pans under a drag, with the window text and the labels following", async () => {
    const page = await app.newPage();
    await openWithPriority(page, "Career Development");
    const start = { text: await windowLine(page), labels: await labels(page) };

    await pointAtTrack(page, 0.6);
    await page.mouse.wheel(0, -400);
    await expect.poll(() => windowLine(page)).not.toBe(start.text);
    await expect.poll(() => labels(page)).not.toEqual(start.labels);

    const zoomed = { text: await windowLine(page), labels: await labels(page) };
    const box = await pointAtTrack(page, 0.5);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.2, box.y + box.height / 2, { steps: 8 });
    await page.mouse.up();
    await expect.poll(() => labels(page)).not.toEqual(zoomed.labels);
    // A pan keeps the zoom: the same span, somewhere else.
    expect((await windowLine(page))!.split(" • ")[0]).toBe(zoomed.text!.split(" • ")[0]);
    expect(await page.getByRole("heading", { level: 2 }).count()).toBe(0);
  });

  it("gives a lone result a day around it, in the middle at full strength, with ticks", async () => {
    const page = await app.newPage();
    const lone = { snapshot_id: "lone", timestamp: "2026-03-04T10:00:00Z", similarity: 0.3 };
    await page.route(
      (url) => url.pathname === "/search",
      (route) =>
        route.fulfill({
          json: { results: [lone] },
          headers: { "access-control-allow-origin": route.request().headers()["origin"] ?? "*" },
        }),
    );
    await openWithPriority(page, "Career Development");
    expect((await windowLine(page))!.split(" • ")[0]).toBe("Window: 1.1 days");
    const dot = dots(page).first();
    expect(await dot.evaluate((el) => [el.style.left, el.style.opacity])).toEqual(["50%", "1"]);
    expect((await labels(page)).length).toBeGreaterThanOrEqual(4);
  });

  it("zoomed fully out spans the stored history and the results, not years before them", async () => {
    const page = await app.newPage();
    await openWithPriority(page, "Career Development");
    await pointAtTrack(page);
    for (let turn = 0; turn < 8; turn++) await page.mouse.wheel(0, 2000);
    const me = (await (await fetch(`${app.service.origin}/me`)).json()) as {
      oldest_snapshot?: string;
    };
    const history =
      Date.now() - Math.min(Date.parse(me.oldest_snapshot!), Date.now() - 5 * 86_400_000);
    // The widest window is that span with the starting window's room: 1/0.95 of it, give or
    // take the window text's one decimal.
    const shownDays = async () => {
      const text = (await windowLine(page))!.split(" • ")[0]!;
      const [, amount, unit] = text.match(/^Window: ([\d.]+) (\w+)/)!;
      const days: Record<string, number> = { hours: 1 / 24, days: 1, months: 30, years: 365 };
      return Number(amount) * days[unit!]!;
    };
    const expectedDays = history / 86_400_000 / 0.95;
    await expect
      .poll(async () => Math.abs((await shownDays()) / expectedDays - 1))
      .toBeLessThan(0.05);
  });

  it("shows a dot's card under the pointer and opens its detail on a click; home returns to the axis", async () => {
    const page = await app.newPage();
    await openWithPriority(page, "Health / Fitness");
    const dot = await bestDot(page);
    await page.mouse.move(dot.x, dot.y);
    const card = page.getByRole("tooltip");
    await card.waitFor();
    expect(await card.textContent()).toMatch(/\d+\.\d%/);
    const cardTitle = await card.locator("p").first().textContent();
    expect(cardTitle).toBeTruthy();

    // The detail that opens is the dot's own: its summary starts with what the card showed as
    // the title (the summary's first line, cut short with "...").
    await page.mouse.click(dot.x, dot.y);
    const heading = page.getByRole("heading", { level: 2 });
    await heading.waitFor();
    const detail = page.locator("article").filter({ has: heading });
    await expect.poll(() => detail.textContent()).toContain(cardTitle!.replace(/\.\.\.$/, ""));
    const trail = page.getByRole("navigation", { name: "Breadcrumb" });
    expect(await trail.getByRole("button").count()).toBe(2);

    await trail.getByRole("button", { name: "Back to results" }).click();
    await track(page).waitFor();
    expect(await heading.count()).toBe(0);
    expect(await windowLine(page)).toMatch(/Search: "Priority: Health & Fitness"$/);
  });

  it("walks the dots from the keyboard, shows the focused one's card and opens it with Enter", async () => {
    const page = await app.newPage();
    await openWithPriority(page, "Creative Projects");
    await track(page).focus();
    await page.keyboard.press("ArrowRight");
    await page.getByRole("tooltip").waitFor();
    const first = await page.getByRole("tooltip").textContent();
    await page.keyboard.press("ArrowRight");
    await expect.poll(() => page.getByRole("tooltip").textContent()).not.toBe(first);
    const before = await windowLine(page);
    await page.keyboard.press("+");
    await expect.poll(() => windowLine(page)).not.toBe(before);
    await page.keyboard.press("-");

    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("Enter");
    await page.getByRole("heading", { level: 2 }).waitFor();
  });

  it("leaves room in the sideways row of priorities for a focused chip's whole ring", async () => {
    const page = await app.newPage();
    await page.goto(app.url("/timeline"));
    const row = page.getByRole("group", { name: "Priorities" });
    await row.getByRole("button").first().focus();
    expect(await ringsClippedBy(row)).toBe(0);
  });
});

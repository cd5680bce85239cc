import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { useApp } from "../support/app";

const app = useApp();

const pathOf = (url: string) => new URL(url).pathname;

// What tells each page apart once it is drawn.
const shown = {
  // No service answers these pages, so the home page shows its question box and, in place of
  // its lists, that it cannot reach the service.
  home: (page: Page) => page.getByRole("textbox", { name: "Ask about your memories" }).waitFor(),
  memories: (page: Page) => page.getByRole("search").waitFor(),
  timeline: (page: Page) => page.getByRole("group", { name: "Priorities" }).waitFor(),
};

describe("navigation", () => {
  it("moves between the pages without reloading the document", async () => {
    const page = await app.newPage();
    await page.goto(app.url("/home"));
    await shown.home(page);
    await page.evaluate(() => Object.assign(window, { keptAcrossPages: 42 }));

    for (const [label, path, drawn] of [
      ["Memories", "/memories", shown.memories],
      ["Timeline", "/timeline", shown.timeline],
      ["Home", "/home", shown.home],
    ] as const) {
      await page.getByRole("link", { name: label }).click();
      await drawn(page);
      expect(pathOf(page.url())).toBe(path);
      await expect
        .poll(() => page.getByRole("link", { name: label }).getAttribute("aria-current"))
        .toBe("page");
    }

    await page.goBack();
    await shown.timeline(page);
    expect(await page.evaluate(() => "keptAcrossPages" in window && window.keptAcrossPages)).toBe(
      42,
    );
  });

  it("forwards the root to /home, showing the spinner until the home page is there", async () => {
    const page = await app.newPage();
    await page.goto(app.url("/timeline"));
    await shown.timeline(page);

    // Hold the home page's code back to see what the root shows meanwhile.
    let release = () => {};
    const held = new Promise<void>((done) => (release = done));
    await page.route("**/assets/home-*.js", async (route) => {
      await held;
      await route.continue();
    });

    await page.goto(app.url("/"));
    await page.getByRole("status", { name: "Loading" }).waitFor();
    expect(pathOf(page.url())).toBe("/home");

    release();
    await shown.home(page);
    // The home page's own loads fail at once here (no service), so no spinner stays.
    await expect.poll(() => page.getByRole("status").count()).toBe(0);

    await page.goBack();
    await shown.timeline(page);
    expect(pathOf(page.url())).toBe("/timeline");
  });

  it.each(["/nothing-here", "/memories/x", "/404"])(
    "shows the not-found view inside the shell on %s",
    async (path) => {
      const page = await app.newPage();
      await page.goto(app.url(path));
      await page.getByRole("heading", { name: "404" }).waitFor();
      await page.getByRole("heading", { name: "This page could not be found." }).waitFor();
      await page.getByRole("navigation").waitFor();
      expect(await page.title()).toBe("404: This page could not be found.");

      await page.getByRole("link", { name: "Home" }).click();
      await shown.home(page);
      expect(await page.title()).toBe("Tavren");
    },
  );

  it("loads only the quick-capture card's own code in that window", async () => {
    const page = await app.newPage();
    const scripts: string[] = [];
    page.on("request", (request) => {
      if (request.resourceType() === "script") scripts.push(pathOf(request.url()));
    });
    await page.goto(app.url("/quick-capture"));
    await page.getByPlaceholder("Add a memory...").waitFor();
    // One script made for that document alone: no shell, no chunk of any route.
    expect(scripts).toEqual([expect.stringMatching(/^\/assets\/bare-[\w-]+\.js$/)]);
  });
});

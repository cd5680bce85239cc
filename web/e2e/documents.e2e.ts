import { readdir } from "node:fs/promises";
import { describe, expect, it } from "vitest";
import { useApp } from "./support/app";
import { distDir } from "./support/browser";

const app = useApp();

describe("the built documents", () => {
  it("lie at the site root, one per route and the card's preload document, beside the icon and the hashed assets", async () => {
    expect((await readdir(distDir())).sort()).toEqual([
      "404.html",
      "assets",
      "favicon.ico",
      "home.html",
      "index.html",
      "memories.html",
      "quick-capture.html",
      "quick-capture.preload.html",
      "timeline.html",
    ]);
    for (const asset of await readdir(`${distDir()}/assets`)) {
      expect(asset).toMatch(/^[\w-]+-[\w-]{8}\.(js|css|woff2)$/);
    }
  });

  it.each([
    ["/home", "Tavren"],
    ["/timeline", "Tavren"],
    ["/memories", "Tavren"],
    ["/quick-capture", "Tavren"],
    ["/404", "404: This page could not be found."],
  ])("%s is its own document titled %j", async (path, title) => {
    const response = await fetch(app.url(path));
    expect(response.headers.get("content-type")).toMatch(/^text\/html/);
    const html = await response.text();
    expect(html).toContain(`<title>${title}</title>`);
    expect(html).toMatch(/<html lang="en">/);
    expect(html).toContain('<meta charset="UTF-8">');
    expect(html).toContain(
      '<link rel="icon" href="/favicon.ico" type="image/x-icon" sizes="16x16">',
    );
    // Every asset is addressed from the site root, whatever the document's path.
    for (const [, url] of html.matchAll(/(?:src|href)="([^"]+)"/g)) {
      expect(url).toMatch(/^\//);
    }
  });

  it("preloads the Latin subsets of both font families", async () => {
    const html = await (await fetch(app.url("/home"))).text();
    for (const font of ["geist", "geist-mono"]) {
      expect(html).toMatch(
        new RegExp(
          `<link rel="preload" href="/assets/${font}-latin-wght-normal-[\\w-]+\\.woff2" as="font" type="font/woff2" crossorigin`,
        ),
      );
    }
  });

  it("serves an icon holding 16, 32, 48 and 256 px images", async () => {
    const response = await fetch(app.url("/favicon.ico"));
    expect(response.headers.get("content-type")).toBe("image/x-icon");
    const icon = new DataView(await response.arrayBuffer());
    expect([icon.getUint16(0, true), icon.getUint16(2, true)]).toEqual([0, 1]);
    const sizes = Array.from({ length: icon.getUint16(4, true) }, (_, index) => {
      const width = icon.getUint8(6 + index * 16);
      return width === 0 ? 256 : width;
    });
    expect(sizes).toEqual([16, 32, 48, 256]);
  });

  it("answers an unknown path with the root document", async () => {
    const html = await (await fetch(app.url("/no/such/page"))).text();
    expect(html).toBe(await (await fetch(app.url("/index.html"))).text());
  });

  it("draws the view of the route it was loaded on", async () => {
    const page = await app.newPage();
    await page.goto(app.url("/home"));
    await page.getByRole("textbox", { name: "Ask about your memories" }).waitFor();
  });
});

describe("the layouts", () => {
  /** The scripts a document loads until its page is drawn, with their text. */
  async function loadedScripts(path: string, drawn: string) {
    const page = await app.newPage();
    const scripts: Promise<[string, string]>[] = [];
    page.on("response", (response) => {
      if (response.request().resourceType() === "script") {
        scripts.push(response.text().then((text) => [new URL(response.url()).pathname, text]));
      }
    });
    await page.goto(app.url(path));
    await page.locator(drawn).first().waitFor();
    await page.waitForLoadState("networkidle");
    return Promise.all(scripts);
  }

  it.each([
    ["/quick-capture", "input", "bare", false],
    ["/home", "header", "shell", true],
  ])("%s loads the %s entry; the shell's code: %s", async (path, drawn, layout, shell) => {
    const scripts = await loadedScripts(path, drawn);
    expect(scripts.map(([name]) => name)).toContainEqual(
      expect.stringMatching(new RegExp(`^/assets/${layout}-`)),
    );
    expect(scripts.some(([, text]) => text.includes("Toggle theme"))).toBe(shell);
  });

  it("draws no title bar or header in the bare document", async () => {
    const page = await app.newPage();
    await page.goto(app.url("/quick-capture"));
    await page.getByPlaceholder("Add a memory...").waitFor();
    expect(await page.locator("header").count()).toBe(0);
    // Only the card's four edge strips move the window; there is no title-bar strip.
    expect(await page.locator("[data-drag-region]").count()).toBe(4);
  });
});

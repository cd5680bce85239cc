import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "../support/app";
import { paintedBackground } from "../support/paint";

const app = useApp();

const darkBackground = "#121113";
const lightBackground = "#ffffff";

async function openWithStored(scheme: "dark" | "light", stored: string | null): Promise<Page> {
  const page = await app.newPage({ colorScheme: scheme });
  if (stored !== null) {
    await page.addInitScript((value) => window.localStorage.setItem("theme", value), stored);
  }
  return page;
}

const hasDarkSwitch = (page: Page) =>
  page.evaluate(() => document.documentElement.classList.contains("dark"));

describe("the first paint", () => {
  // With the scripts held back, what shows is what the document paints before
  // the interface runs: only the inline pre-paint script has had its say.
  it.each([
    ["dark", null, darkBackground],
    ["light", null, lightBackground],
    ["dark", "light", lightBackground],
    ["light", "dark", darkBackground],
  ] as const)("on a %s system with %j stored paints %s", async (scheme, stored, background) => {
    const page = await openWithStored(scheme, stored);
    await page.route("**/assets/*.js", (route) => route.abort());
    await page.goto(app.url("/home"));
    expect(await paintedBackground(page, "body")).toBe(background);
  });

  it('stays light with "light" stored on a dark system once the interface runs', async () => {
    const page = await openWithStored("dark", "light");
    await page.goto(app.url("/home"));
    await page.getByRole("button", { name: "Toggle theme" }).locator("svg.lucide-moon").waitFor();
    expect(await hasDarkSwitch(page)).toBe(false);
    expect(await paintedBackground(page, "body")).toBe(lightBackground);
    expect(await page.evaluate(() => window.localStorage.getItem("theme"))).toBe("light");
  });

  it('stores "dark" after mounting when nothing is stored on a dark system', async () => {
    const page = await openWithStored("dark", null);
    await page.goto(app.url("/home"));
    await page.getByRole("button", { name: "Toggle theme" }).locator("svg.lucide-sun").waitFor();
    expect(await page.evaluate(() => window.localStorage.getItem("theme"))).toBe("dark");
  });
});

describe("the theme toggle", () => {
  it("flips the theme and the choice survives a reload", async () => {
    const page = await openWithStored("light", null);
    await page.goto(app.url("/home"));
    const toggle = page.getByRole("button", { name: "Toggle theme" });
    await toggle.locator("svg.lucide-moon").waitFor();

    await toggle.click();
    await toggle.locator("svg.lucide-sun").waitFor();
    expect(await paintedBackground(page, "body")).toBe(darkBackground);

    await page.reload();
    await toggle.locator("svg.lucide-sun").waitFor();
    expect(await hasDarkSwitch(page)).toBe(true);
  });
});

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "../support/app";

const app = useApp();

async function openHome(): Promise<Page> {
  const page = await app.newPage({ viewport: { width: 1200, height: 800 } });
  await page.goto(app.url("/home"));
  await page.getByRole("textbox", { name: "Ask about your memories" }).waitFor();
  return page;
}

const box = async (page: Page, selector: string) => {
  const found = await page.locator(selector).first().boundingBox();
  if (!found) throw new Error(`${selector} is not shown`);
  return found;
};

describe("the header", () => {
  it("lays out the drag strip, logo and navigation at their sizes", async () => {
    const page = await openHome();
    const regions = page.locator("[data-drag-region]");
    expect(await regions.count()).toBe(2);
    expect((await box(page, "[data-drag-region]")).height).toBe(28);
    const logo = await box(page, "header svg.lucide-bookmark");
    expect([logo.width, logo.height]).toEqual([24, 24]);
    const home = await box(page, "nav a");
    expect(home.height).toBe(32);
    expect(await page.locator("nav a").allTextContents()).toEqual(["Home", "Timeline", "Memories"]);
  });

  it("keeps the settings popover open on a press inside it and closes it on the navigation", async () => {
    const page = await openHome();
    const settings = page.getByRole("button", { name: "Settings" });
    const popover = page.getByRole("dialog", { name: "Settings" });

    await settings.click();
    await popover.waitFor();
    expect((await popover.boundingBox())?.width).toBe(256);
    await popover.getByRole("heading", { name: "Forget" }).waitFor();
    const headings = await popover.getByRole("heading").allTextContents();
    expect(headings.slice(0, 2)).toEqual(["Settings", "Quick-capture shortcut"]);
    expect(headings.at(-1)).toBe("Forget");

    await popover.getByRole("heading", { name: "Forget" }).click();
    expect(await popover.isVisible()).toBe(true);

    await page.getByRole("navigation").click({ position: { x: 2, y: 2 } });
    await popover.waitFor({ state: "hidden" });

    await settings.click();
    await popover.waitFor();
    const [button, panel] = [await settings.boundingBox(), await popover.boundingBox()];
    expect(panel!.y - button!.y).toBe(40);
    expect(panel!.x + panel!.width).toBe(button!.x + button!.width);
    await settings.click();
    await popover.waitFor({ state: "hidden" });

    await settings.click();
    await popover.waitFor();
    await page.keyboard.press("Escape");
    await popover.waitFor({ state: "hidden" });
  });

  it("rings every control it holds in `ring` when the keyboard reaches it", async () => {
    const page = await openHome();
    const reached: { name: string; style: string; colour: string; ring: string }[] = [];
    for (let control = 0; control < 5; control++) {
      await page.keyboard.press("Tab");
      reached.push(
        await page.evaluate(async () => {
          // The colour fades in with the control's other colours. A fade the next one replaced
          // (the previous control losing the focus) ends cancelled, which is as settled.
          for (let running = document.getAnimations(); running.length;) {
            await Promise.allSettled(running.map((animation) => animation.finished));
            running = document.getAnimations();
          }
          const focused = document.activeElement as HTMLElement;
          const probe = document.createElement("span");
          probe.style.color = "var(--ring)";
          document.body.append(probe);
          const ring = getComputedStyle(probe).color;
          probe.remove();
          const { outlineStyle, outlineColor } = getComputedStyle(focused);
          const name = focused.getAttribute("aria-label") ?? focused.innerText;
          return { name, style: outlineStyle, colour: outlineColor, ring };
        }),
      );
    }
    expect(reached.map(({ name }) => name)).toEqual([
      "Home",
      "Timeline",
      "Memories",
      "Toggle theme",
      "Settings",
    ]);
    for (const { name, style, colour, ring } of reached) {
      expect({ name, style, colour }).toEqual({ name, style: "solid", colour: ring });
    }
  });
});

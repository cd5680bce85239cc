// Notes in Chromium against a demo memory service of the test's own: write, format and
// illustrate a note on a memory, find it again after a reload, delete it through the dialog.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "./support/app";

const app = useApp({ service: "demo" });

async function openMemory(page: Page): Promise<string> {
  await page.goto(app.url("/memories"));
  await page.getByRole("textbox", { name: "Search your memories" }).fill("code review");
  await page.keyboard.press("Enter");
  await page.locator("[data-memory-card]:visible").first().click();
  await page.getByText("Loading details...").waitFor({ state: "detached" });
  return page.getByRole("heading", { level: 2 }).innerText();
}

const notes = (page: Page) => page.getByRole("region", { name: "Notes" });
const surface = (page: Page) => notes(page).locator(".notes-content");

/** A picture file of this size, drawn in the page, dropped on the image block's placeholder. */
async function dropPicture(page: Page, width: number, height: number) {
  const transfer = await page.evaluateHandle(
    async ({ width, height }) => {
      const canvas = document.createElement("canvas");
      Object.assign(canvas, { width, height });
      const context = canvas.getContext("2d")!;
      context.fillStyle = "#3b82f6";
      context.fillRect(0, 0, width, height);
      const blob = await new Promise<Blob>((done) => canvas.toBlob((b) => done(b!), "image/png"));
      const data = new DataTransfer();
      data.items.add(new File([blob], "picture.png", { type: "image/png" }));
      data.items.add(new File(["not a picture"], "notes.txt", { type: "text/plain" }));
      return data;
    },
    { width, height },
  );
  await notes(page).getByText("Click to upload or drag & drop").dispatchEvent("drop", {
    dataTransfer: transfer,
  });
}

describe("notes on a memory", () => {
  it("keeps a formatted note with a coloured table and a resized picture across a reload", async () => {
    const page = await app.newPage({ viewport: { width: 1280, height: 900 } });
    const opened = await openMemory(page);

    await notes(page).getByRole("button", { name: "Add your first note" }).click();
    await surface(page).click();
    await page.keyboard.type("Trip plan -- ");
    await page.keyboard.press("Control+b");
    await page.keyboard.type("booked");
    await page.keyboard.press("Control+b");
    await page.keyboard.press("Enter");

    const toolbar = notes(page).getByRole("toolbar", { name: "Formatting" });
    await toolbar.getByRole("button", { name: "Insert table" }).click();
    await page.keyboard.type("Day");
    await toolbar.getByRole("button", { name: "Cell background color" }).click();
    await page.getByRole("button", { name: "Blue" }).click();
    expect(await toolbar.getByRole("button", { name: "Insert table" }).isDisabled()).toBe(true);

    // Out of the table, onto the paragraph after it, for the picture.
    await surface(page).locator("p").last().click();
    await toolbar.getByRole("button", { name: "Insert image" }).click();
    await dropPicture(page, 1200, 800);
    const picture = notes(page).getByRole("img", { name: "Uploaded image" });
    await expect.poll(() => picture.evaluate((img: HTMLImageElement) => img.width)).toBe(600);
    expect(await notes(page).locator("[data-image-block]").count()).toBe(1);

    const frame = notes(page).locator("[data-picture-frame]");
    await frame.evaluate((element) => element.scrollIntoView({ block: "center" }));
    await frame.hover();
    const handle = await frame.locator('[data-handle="bottom-right"]').boundingBox();
    await page.mouse.move(handle!.x + 6, handle!.y + 6);
    await page.mouse.down();
    await page.mouse.move(handle!.x + 36, handle!.y + 11, { steps: 3 });
    await page.mouse.move(handle!.x + 66, handle!.y + 16, { steps: 3 });
    await page.mouse.up();
    await expect.poll(() => picture.evaluate((img: HTMLImageElement) => img.width)).toBe(660);

    await page.reload();
    expect(await openMemory(page)).toBe(opened);
    await surface(page).waitFor();
    expect(await surface(page).locator("p").first().innerText()).toBe("Trip plan — booked");
    expect(await surface(page).locator("strong").innerText()).toBe("booked");
    const header = surface(page).locator("th").first();
    expect(await header.innerText()).toBe("Day");
    expect(await header.getAttribute("data-background-color")).toBe("rgba(135, 206, 235, 0.2)");
    expect(await surface(page).locator("th").count()).toBe(3);
    expect(await surface(page).locator("td").count()).toBe(6);
    const kept = notes(page).getByRole("img", { name: "Uploaded image" });
    expect(await kept.evaluate((img: HTMLImageElement) => [img.width, img.height])).toEqual([
      660, 440,
    ]);
    expect(await kept.getAttribute("src")).toMatch(/^data:image\/png;base64,/);
    expect(await notes(page).getByText("(1)").count()).toBe(1);
  });

  it("draws task items as rows and keeps the line being typed clear of the search dock", async () => {
    const page = await app.newPage({ viewport: { width: 1280, height: 900 } });
    await openMemory(page);
    await notes(page).getByRole("button", { name: "Add Note" }).click();
    const note = surface(page).last();
    await note.click();
    const toolbar = notes(page).getByRole("toolbar", { name: "Formatting" }).last();
    await toolbar.getByRole("button", { name: "Lists" }).click();
    await page.getByRole("menuitemradio", { name: "Task list" }).click();
    await page.keyboard.type("Book the room");
    await page.keyboard.press("Enter");
    await page.keyboard.type("Send the agenda");

    // Box and text side by side on one row, the box level with the text's first line.
    const rows = await note.locator("ul[data-type='taskList'] > li").evaluateAll((items) =>
      items.map((item) => {
        const box = item.querySelector("label")!.getBoundingClientRect();
        const text = item.querySelector("div")!.getBoundingClientRect();
        return { beside: box.right <= text.left, drop: box.top - text.top, size: box.width };
      }),
    );
    expect(rows).toHaveLength(2);
    for (const row of rows) {
      expect(row.beside).toBe(true);
      expect(row.drop).toBeGreaterThanOrEqual(0);
      expect(row.drop).toBeLessThanOrEqual(8);
      expect(row.size).toBe(16);
    }

    // Line after line down the page, then a note added below them all: the line being typed,
    // and the new note's first, stay above the dock rather than scrolled only to the edge.
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    const dockTop = (await page.locator("[data-bottom-dock]").boundingBox())!.y;
    const caretBottom = () =>
      page.evaluate(() => window.getSelection()!.getRangeAt(0).getBoundingClientRect().bottom);
    for (let line = 1; line <= 24; line++) {
      await page.keyboard.type(`line ${line}`);
      await page.keyboard.press("Enter");
      expect(await caretBottom()).toBeLessThanOrEqual(dockTop);
    }
    const added = surface(page).count();
    await notes(page).getByRole("button", { name: "Add Note" }).click();
    await expect.poll(() => surface(page).count()).toBe((await added) + 1);
    await expect
      .poll(() => page.evaluate(() => document.activeElement?.closest("[data-note]") !== null))
      .toBe(true);
    expect(await caretBottom()).toBeLessThanOrEqual(dockTop);
  });

  it("keeps highlighted text and the header row's columns readable in the dark theme", async () => {
    const page = await app.newPage({ viewport: { width: 1280, height: 900 } });
    await page.addInitScript(() => window.localStorage.setItem("theme", "dark"));
    await openMemory(page);
    await notes(page).getByRole("button", { name: "Add Note" }).click();
    const note = surface(page).last();
    await note.click();
    await page.keyboard.type("Marked");
    await page.keyboard.press("Control+a");
    const toolbar = notes(page).getByRole("toolbar", { name: "Formatting" }).last();
    await toolbar.getByRole("button", { name: "Highlight text" }).click();
    await page.getByRole("button", { name: "Yellow" }).click();
    await page.keyboard.press("End");
    await page.keyboard.press("Enter");
    await toolbar.getByRole("button", { name: "Insert table" }).click();

    // In the dark theme the pale highlight under the light text, and `border` equal to the
    // header's `muted`, would leave the text and the columns invisible.
    const looks = await note.evaluate((surface) => {
      const style = (selector: string) => getComputedStyle(surface.querySelector(selector)!);
      return {
        text: getComputedStyle(surface).color,
        marked: style("mark").color,
        header: style("th").backgroundColor,
        column: style("th").borderRightColor,
      };
    });
    expect(looks.marked).not.toBe(looks.text);
    expect(looks.column).not.toBe(looks.header);
  });

  it("deletes a note only when the dialog is accepted", async () => {
    const page = await app.newPage({ viewport: { width: 1280, height: 900 } });
    await openMemory(page);
    await notes(page).getByRole("button", { name: "Add Note" }).click();
    await surface(page).last().click();
    await page.keyboard.type("Short-lived");
    const count = await surface(page).count();

    const answers = [false, true];
    const asked: string[] = [];
    page.on("dialog", (dialog) => {
      asked.push(dialog.message());
      void (answers.shift() ? dialog.accept() : dialog.dismiss());
    });
    const note = notes(page).locator("[data-note]", { hasText: "Short-lived" });
    await note.hover();
    await note.getByRole("button", { name: "Delete", exact: true }).click();
    expect(await surface(page).count()).toBe(count);
    await note.hover();
    await note.getByRole("button", { name: "Delete", exact: true }).click();
    await expect.poll(() => surface(page).count()).toBe(count - 1);
    expect(asked).toEqual([
      "Are you sure you want to delete this note?",
      "Are you sure you want to delete this note?",
    ]);
    const stored = await page.evaluate(() => localStorage.getItem("tavren-notes") ?? "");
    expect(stored).not.toContain("Short-lived");
  });

  it("follows another window's edits, and keeps both of two edits made at once", async () => {
    const first = await app.newPage({ viewport: { width: 1280, height: 900 } });
    const second = await first.context().newPage(); // the same store, as two windows have
    await second.setViewportSize({ width: 1280, height: 900 });
    await openMemory(first);
    await openMemory(second);

    await notes(first).getByRole("button", { name: "Add your first note" }).click();
    await surface(first).click();
    await first.keyboard.type("alpha");
    // Nobody types in the second window: it shows the note as the first one saved it.
    await expect.poll(() => surface(second).first().innerText()).toBe("alpha");

    // The second window is being typed in when the first one's change arrives. Arrives: each
    // window reads a copy of the storage that the browser brings up to date a moment after
    // another window's write, later on a busy machine, so it is the second window's own store
    // that is waited for.
    await surface(second).first().click();
    await second.keyboard.press("End");
    await first.keyboard.type(" one");
    await expect
      .poll(() => second.evaluate(() => localStorage.getItem("tavren-notes") ?? ""))
      .toContain("alpha one");
    await second.keyboard.type(" two");

    const stored = JSON.parse(
      await second.evaluate(() => localStorage.getItem("tavren-notes") ?? "[]"),
    ) as { content: string; copyOf?: string }[];
    expect(stored).toHaveLength(2);
    const all = stored.map((note) => note.content).join("\n");
    expect(all).toContain("alpha one");
    expect(all).toContain("two");
    const copy = stored.find((note) => note.copyOf !== undefined)!;
    expect(copy.content).toContain("Copy:");
    // Both windows show both notes.
    for (const page of [first, second]) {
      await expect.poll(() => surface(page).count()).toBe(2);
      await expect.poll(() => notes(page).getByText("Copy:").count()).toBe(1);
    }
  });
});

import { readFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "./support/app";
import { settled } from "./support/settle";

const app = useApp();

interface Call {
  command: string;
  args: Record<string, unknown>;
}

interface FakeHost {
  calls: Call[];
}

interface Options {
  viewport?: { width: number; height: number };
  /**
   * The screen the page sees (`window.screen`), its work area as large as itself; 1920 x 1080
   * unless given (left alone, the browser would make it the size of the small viewport).
   */
  screen?: { width: number; height: number };
  theme?: "dark" | "light";
  /** Commands the fake host rejects, with the error text it rejects them with. */
  failing?: Record<string, string>;
  /** Install Playwright's clock before the page loads, to step the page's timers by hand. */
  clock?: boolean;
  /** Put in the drag-region script the host injects into every page, as the host does. */
  hostDragScript?: boolean;
}

interface Card {
  page: Page;
  input: ReturnType<Page["getByRole"]>;
  /** The recorded host calls, optionally of one command only. */
  calls(command?: string): Promise<Call[]>;
  /** Console error lines so far. */
  errors: string[];
}

// Stands in for the host before the page's scripts run: records every call and rejects the
// commands it was told to.
function installFakeHost(failing: Record<string, string>) {
  const calls: Call[] = [];
  const host = {
    calls,
    async call(command: string, args: Record<string, unknown>) {
      calls.push({ command, args });
      if (Object.hasOwn(failing, command)) throw failing[command];
      return null;
    },
  };
  (window as unknown as { __TAVREN_HOST_BRIDGE__: unknown }).__TAVREN_HOST_BRIDGE__ = host;
}

const hostCalls = (page: Page, only?: string) =>
  page.evaluate((command) => {
    const host = (window as unknown as { __TAVREN_HOST_BRIDGE__: FakeHost }).__TAVREN_HOST_BRIDGE__;
    return host.calls.filter((call) => command === undefined || call.command === command);
  }, only);

async function openCard(options: Options = {}): Promise<Card> {
  const page = await app.newPage({
    viewport: options.viewport ?? { width: 420, height: 66 },
    screen: options.screen ?? { width: 1920, height: 1080 },
  });
  await page.addInitScript(installFakeHost, options.failing ?? {});
  if (options.theme) {
    await page.addInitScript((theme) => window.localStorage.setItem("theme", theme), options.theme);
  }
  if (options.clock) await page.clock.install();
  if (options.hostDragScript) {
    // The script posts to WebKit's message handler; here that records into the same fake host.
    await page.addInitScript(() => {
      const host = (window as unknown as { __TAVREN_HOST_BRIDGE__: FakeHost })
        .__TAVREN_HOST_BRIDGE__;
      (window as unknown as { webkit: unknown }).webkit = {
        messageHandlers: {
          tavren: {
            postMessage: async (message: string) => {
              const { cmd, args } = JSON.parse(message);
              host.calls.push({ command: cmd, args });
              return { ok: true, value: null };
            },
          },
        },
      };
    });
    await page.addInitScript({ content: await readFile(hostDragScript, "utf8") });
  }
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  await page.goto(app.url("/quick-capture"));
  const input = page.getByRole("textbox", { name: "Memory" });
  await input.waitFor();
  await page.waitForFunction(() => document.activeElement?.tagName === "INPUT");
  return { page, input, calls: (command) => hostCalls(page, command), errors };
}

const hostDragScript = new URL("../../host/page-scripts/drag-regions.js", import.meta.url);

// The card holds the body, which holds the input row.
const card = (page: Page) => page.locator("form").locator("xpath=../..");
const banner = (page: Page) => page.getByText("Saved successfully");

async function waitForCalls(target: Card, command: string, count = 1): Promise<Call[]> {
  await expect.poll(async () => (await target.calls(command)).length).toBeGreaterThanOrEqual(count);
  return target.calls(command);
}

/** Waits until the last window size asked for is the card's current size plus its margin. */
async function waitForFittedWindow(target: Card): Promise<{ width: number; height: number }> {
  const fitted = async () => {
    const box = await card(target.page).boundingBox();
    const asked = (await target.calls("resize_quick_capture")).at(-1)?.args;
    const wanted = box && { width: Math.ceil(box.width + 12), height: Math.ceil(box.height + 12) };
    return asked?.width === wanted?.width && asked?.height === wanted?.height ? wanted : null;
  };
  await expect.poll(fitted).not.toBeNull();
  return (await fitted())!;
}

describe("the quick-capture window", () => {
  it("is transparent, focuses the input and fits the window to the 54 px card once", async () => {
    const target = await openCard();
    const { page } = target;
    const box = await card(page).boundingBox();
    expect([box?.width, box?.height]).toEqual([408, 54]);
    expect(await waitForCalls(target, "resize_quick_capture")).toEqual([
      { command: "resize_quick_capture", args: { width: 420, height: 66 } },
    ]);
    expect(
      await page.evaluate(() => [
        getComputedStyle(document.documentElement).backgroundColor,
        getComputedStyle(document.body).backgroundColor,
      ]),
    ).toEqual(["rgba(0, 0, 0, 0)", "rgba(0, 0, 0, 0)"]);
    expect(await page.getByPlaceholder("Add a memory...").count()).toBe(1);
    // Nothing changes size at rest (fonts loaded, frames drawn), so nothing more is asked for.
    await settled(page);
    expect(await target.calls("resize_quick_capture")).toHaveLength(1);
    expect(target.errors).toEqual([]);
  });

  it.each([
    [600, 432],
    [300, 300],
  ])("in a window %i px wide asks for %i px", async (width, asked) => {
    const target = await openCard({ viewport: { width, height: 66 } });
    expect(await waitForCalls(target, "resize_quick_capture")).toEqual([
      { command: "resize_quick_capture", args: { width: asked, height: 66 } },
    ]);
  });

  it("logs a refused resize", async () => {
    const target = await openCard({ failing: { resize_quick_capture: "no such window" } });
    await waitForCalls(target, "resize_quick_capture");
    await expect
      .poll(() => target.errors)
      .toEqual(["Failed to resize quick capture window: no such window"]);
  });
});

describe("closing", () => {
  it.each(["the input", "the document body"])(
    "Escape with the focus on %s closes the window and cancels the key's default action",
    async (where) => {
      const target = await openCard();
      const { page } = target;
      await page.evaluate((blur) => {
        const seen: boolean[] = [];
        (window as unknown as { seen: boolean[] }).seen = seen;
        // Runs after the page's own listener, so it sees whether that cancelled the key.
        window.addEventListener("keydown", (event) => seen.push(event.defaultPrevented));
        if (blur) (document.activeElement as HTMLElement).blur();
      }, where !== "the input");
      await page.keyboard.press("Escape");
      expect(await waitForCalls(target, "close_quick_capture")).toHaveLength(1);
      expect(await page.evaluate(() => (window as unknown as { seen: boolean[] }).seen)).toEqual([
        true,
      ]);
    },
  );

  it("losing the focus closes the window, and a failed close is logged", async () => {
    const target = await openCard({ failing: { close_quick_capture: "already gone" } });
    await target.page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
    expect(await waitForCalls(target, "close_quick_capture")).toHaveLength(1);
    await expect.poll(() => target.errors).toEqual(["Failed to close window: already gone"]);
  });

  it("a press outside the card closes the window; a press inside it does not", async () => {
    const target = await openCard({ viewport: { width: 800, height: 400 } });
    const { page } = target;
    const box = await card(page).boundingBox();
    if (!box) throw new Error("no card");
    await page.mouse.click(box.x + 4, box.y + 4);
    await settled(page);
    expect(await target.calls("close_quick_capture")).toEqual([]);

    await page.mouse.click(100, 50);
    expect(await waitForCalls(target, "close_quick_capture")).toHaveLength(1);
  });

  it.each([
    ["top", 200, 2],
    ["bottom", 200, 63],
    ["left", 2, 33],
    ["right", 417, 33],
  ])("a press on the %s edge strip moves the window and does not close it", async (_, x, y) => {
    const target = await openCard();
    const { page } = target;
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.up();
    expect(await waitForCalls(target, "plugin:window|start_dragging")).toHaveLength(1);
    await settled(page);
    expect(await target.calls("close_quick_capture")).toEqual([]);
    expect(await page.evaluate(() => document.activeElement?.tagName)).toBe("INPUT");
  });

  it("stays open when the move takes the focus away, and closes on a later loss of focus", async () => {
    const target = await openCard({ clock: true });
    const { page } = target;
    const blur = () => page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
    // Far enough ahead that a busy machine has not passed it before the call arrives.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
    // A window manager that takes the pointer for the move takes the keyboard focus with it.
    await page.mouse.click(200, 2);
    await blur();
    await page.clock.runFor(499);
    await blur();
    expect(await target.calls("close_quick_capture")).toEqual([]);

    await page.clock.runFor(1);
    await blur();
    expect(await waitForCalls(target, "close_quick_capture")).toHaveLength(1);
  });

  it("asks for one drag per press where the host's drag-region script already starts it", async () => {
    const target = await openCard({ hostDragScript: true });
    await target.page.mouse.click(200, 2);
    await waitForCalls(target, "plugin:window|start_dragging");
    await settled(target.page);
    expect(await target.calls("plugin:window|start_dragging")).toHaveLength(1);
    expect(await target.calls("close_quick_capture")).toEqual([]);
  });

  it("logs a drag the host refused", async () => {
    const target = await openCard({ failing: { "plugin:window|start_dragging": "no pointer" } });
    await target.page.mouse.click(200, 2);
    await waitForCalls(target, "plugin:window|start_dragging");
    await expect.poll(() => target.errors).toEqual(["Failed to start dragging window: no pointer"]);
  });
});

describe("capturing", () => {
  it("saves the trimmed text, empties the input and shows the banner for 1400 ms", async () => {
    const target = await openCard({ clock: true });
    const { page, input } = target;
    await input.fill("  hello world  ");
    // From here the page's time moves only when the test moves it.
    // Far enough ahead that a busy machine has not passed it before the call arrives.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
    await page.getByRole("button", { name: "Capture memory" }).click();
    await banner(page).waitFor();
    expect(await target.calls("capture_memory")).toEqual([
      { command: "capture_memory", args: { content: "hello world" } },
    ]);
    expect(await input.inputValue()).toBe("");
    await page.waitForFunction(() => document.activeElement?.tagName === "INPUT");

    // The card grows by the banner's 32 px, and the window with it.
    await expect
      .poll(async () => (await target.calls("resize_quick_capture")).map((call) => call.args))
      .toContainEqual({ width: 420, height: 98 });

    // The 1400 ms count from the moment the banner is drawn whole: its opening transition runs
    // on the browser's own time, not the page's paused clock, and ends however long it takes.
    await page.locator('[role="status"][data-state="shown"]').waitFor();
    await page.clock.runFor(1399);
    expect(await banner(page).getAttribute("aria-hidden")).toBe("false");
    await page.clock.runFor(1);
    await banner(page).waitFor({ state: "hidden" });
    // The page asks for a smaller window only at its frame after next, on the page's time.
    await page.clock.resume();
    expect(await waitForFittedWindow(target)).toEqual({ width: 420, height: 66 });
    expect(target.errors).toEqual([]);
  });

  it("keeps the text and says why, with no banner, when the host fails", async () => {
    const reason =
      "cannot write to /home/u/.local/share/com.tavren.app/captures.jsonl: No space left on device";
    const target = await openCard({ failing: { capture_memory: reason } });
    const { page, input } = target;
    await input.fill("a thought");
    await page.getByRole("button", { name: "Capture memory" }).click();
    await waitForCalls(target, "capture_memory");
    await page.waitForFunction(() => !document.querySelector("input")?.disabled);
    expect(await page.getByRole("alert").textContent()).toBe(`Not saved: ${reason}`);
    expect(await input.inputValue()).toBe("a thought");
    expect(await banner(page).isVisible()).toBe(false);
    expect(target.errors).toEqual([`Failed to capture memory: ${reason}`]);
    // The card grows to hold the whole reason, and the window with it.
    const card = await page
      .locator("input")
      .evaluate(
        (el) => el.closest("form")!.parentElement!.parentElement!.getBoundingClientRect().height,
      );
    expect(card).toBeGreaterThan(54);
    await expect
      .poll(async () => (await target.calls("resize_quick_capture")).at(-1)?.args.height)
      .toBe(Math.ceil(card + 12));
  });

  it("leaves both buttons disabled for a text of spaces, and Enter does nothing", async () => {
    const target = await openCard();
    const { page, input } = target;
    await input.fill("   ");
    expect(await page.getByRole("button", { name: "Capture memory" }).isDisabled()).toBe(true);
    expect(await page.getByRole("button", { name: "Submit to assistant" }).isDisabled()).toBe(true);
    await input.press("Enter");
    await settled(page);
    expect(await page.getByRole("log").count()).toBe(0);
    expect(await target.calls("capture_memory")).toEqual([]);
  });
});

describe("the assistant", () => {
  it("answers Enter in the conversation, never through capture_memory", async () => {
    const target = await openCard();
    const { page, input } = target;
    await input.fill(" abc ");
    await input.press("Enter");

    const log = page.getByRole("log", { name: "Conversation" });
    await log.waitFor();
    const user = log.locator('[data-role="user"]');
    const assistant = log.locator('[data-role="assistant"]');
    expect(await user.textContent()).toBe("abc");
    expect(await assistant.textContent()).toBe("Waiting for response\u2026");
    expect(await assistant.locator("svg.animate-spin").count()).toBe(1);
    expect(await input.inputValue()).toBe("");

    await assistant.getByText('Got it. I\'ll remember: "abc".').waitFor();
    expect(await assistant.locator("svg").count()).toBe(0);
    expect(await target.calls("capture_memory")).toEqual([]);
    await page.waitForFunction(() => document.activeElement?.tagName === "INPUT");

    // The conversation makes the card taller, and the window follows.
    expect((await waitForFittedWindow(target)).height).toBeGreaterThan(66);
  });

  it("grows the card only to the work area, then scrolls the conversation above the input", async () => {
    const target = await openCard({ screen: { width: 1000, height: 300 }, clock: true });
    const { page, input } = target;
    for (let message = 1; message <= 6; message++) {
      await input.fill(`message ${message}`);
      await input.press("Enter");
      await page.clock.runFor(1300);
      await page.getByText(`I'll remember: "message ${message}"`).waitFor();
    }
    await page.clock.runFor(400); // the card's 200 ms transition
    expect((await waitForFittedWindow(target)).height).toBe(300);
    const asked = (await target.calls("resize_quick_capture")).map((call) => call.args.height);
    expect(Math.max(...(asked as number[]))).toBe(300);

    const cardBox = (await card(page).boundingBox())!;
    const inputBox = (await input.boundingBox())!;
    expect(cardBox.height).toBe(288);
    expect(inputBox.y + inputBox.height).toBeLessThanOrEqual(cardBox.y + cardBox.height);
    const log = page.getByRole("log", { name: "Conversation" });
    const scroll = await log.evaluate((panel) => ({
      overflows: panel.scrollHeight > panel.clientHeight,
      atBottom: Math.abs(panel.scrollTop + panel.clientHeight - panel.scrollHeight) <= 1,
    }));
    expect(scroll).toEqual({ overflows: true, atBottom: true });
    expect(await page.getByText(`I'll remember: "message 6"`).isVisible()).toBe(true);
  });
});

describe("the card's look", () => {
  // Each colour as painted (red, green, blue, alpha in 0..255), so OKLab and rgb() compare.
  const paintedColours = (page: Page) =>
    page.evaluate(() => {
      const context = document.createElement("canvas").getContext("2d")!;
      const paint = (colour: string) => {
        context.clearRect(0, 0, 1, 1);
        context.fillStyle = colour;
        context.fillRect(0, 0, 1, 1);
        return [...context.getImageData(0, 0, 1, 1).data];
      };
      const form = document.querySelector("form")!;
      const card = getComputedStyle(form.parentElement!.parentElement!);
      const capture = getComputedStyle(form.querySelector('[aria-label="Capture memory"]')!);
      const submit = getComputedStyle(form.querySelector('[aria-label="Submit to assistant"]')!);
      return {
        card: paint(card.backgroundColor),
        border: paint(card.borderTopColor),
        text: paint(getComputedStyle(form.querySelector("input")!).color),
        capture: paint(capture.backgroundColor),
        submit: paint(submit.backgroundColor),
      };
    });

  it.each([
    [
      "light",
      {
        card: [255, 255, 255, 242],
        border: [0, 0, 0, 26],
        text: [15, 23, 43, 255],
        capture: [0, 0, 0, 13],
        submit: [252, 133, 63, 230],
      },
    ],
    [
      "dark",
      {
        card: [28, 28, 32, 250],
        border: [255, 255, 255, 26],
        text: [232, 232, 232, 255],
        capture: [255, 255, 255, 13],
        submit: [252, 133, 63, 230],
      },
    ],
  ] as const)("in the %s theme", async (theme, colours) => {
    const { page } = await openCard({ theme });
    const painted = await paintedColours(page);
    for (const [part, [r, g, b, a]] of Object.entries(colours)) {
      // A canvas keeps faint colours premultiplied, so their channels come back a little off.
      const [pr, pg, pb, pa] = painted[part as keyof typeof colours];
      expect([part, Math.max(...[pr! - r, pg! - g, pb! - b].map(Math.abs)) <= 12, pa]).toEqual([
        part,
        true,
        a,
      ]);
    }
  });
});

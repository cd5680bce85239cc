import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setHostBridge } from "../../host";
import { installRecordingBridge, type RecordingBridge } from "../../host/testing";
import type { Responder } from "./responder";
import { QuickCapture } from "./QuickCapture";

// jsdom lays nothing out; the window fitting is covered in the browser.
class NoResizeObserver {
  observe() {}
  disconnect() {}
}

let host: RecordingBridge;

beforeEach(() => {
  vi.stubGlobal("ResizeObserver", NoResizeObserver);
  host = installRecordingBridge();
});

afterEach(() => {
  setHostBridge(null);
  localStorage.clear();
});

async function renderCard(chatMode: boolean, respond: Responder = async () => "ok") {
  const view = render(<QuickCapture chatMode={chatMode} respond={respond} />);
  const input = await screen.findByRole("textbox", { name: "Memory" });
  return { view, input, user: userEvent.setup() };
}

describe("the document", () => {
  it("turns see-through while the page shows and gives back only its backgrounds", async () => {
    const { view } = await renderCard(true);
    const root = document.documentElement.style;
    const body = document.body.style;
    expect([root.background, body.background, body.margin, body.padding, body.overflow]).toEqual([
      "transparent",
      "transparent",
      "0px",
      "0px",
      "hidden",
    ]);
    view.unmount();
    expect([root.background, body.background, body.margin, body.overflow]).toEqual([
      "",
      "",
      "0px",
      "hidden",
    ]);
    body.cssText = "";
  });
});

describe("with chat mode off", () => {
  it("has one accent action, and Enter saves the text", async () => {
    const { input, user } = await renderCard(false);
    expect(screen.queryByRole("button", { name: "Submit to assistant" })).toBeNull();
    await user.type(input, " a thought {Enter}");
    expect(host.callsOf("capture_memory")).toEqual([{ content: "a thought" }]);
    expect(input).toHaveValue("");
    expect(screen.queryByRole("log")).toBeNull();
  });
});

describe("with chat mode on", () => {
  it("shows the failure text in the assistant's bubble when the responder fails", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const { input, user } = await renderCard(true, () => Promise.reject(new Error("offline")));
    await user.type(input, "abc{Enter}");
    const log = await screen.findByRole("log", { name: "Conversation" });
    await screen.findByText("Something went wrong. Please try again.");
    expect(log.querySelector("svg")).toBeNull();
    expect(errors).toHaveBeenCalledWith("Failed to submit to LLM:", new Error("offline"));
    expect(host.callsOf("capture_memory")).toEqual([]);
    expect(input).toBeEnabled();
  });

  it("runs one request at a time: the capture waits out the assistant", async () => {
    let answer: (text: string) => void = () => {};
    const respond = () => new Promise<string>((resolve) => (answer = resolve));
    const { input, user } = await renderCard(true, respond);
    await user.type(input, "first{Enter}");
    expect(input).toBeDisabled();
    expect(screen.getByRole("button", { name: "Capture memory" })).toBeDisabled();
    await act(async () => answer("reply"));
    await screen.findByText("reply");
    await user.type(input, "second");
    await user.click(screen.getByRole("button", { name: "Capture memory" }));
    expect(host.callsOf("capture_memory")).toEqual([{ content: "second" }]);
  });
});

describe("a capture the host cannot keep", () => {
  it("says why, keeps the text through a closed window, and lets go once saved", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    host.respond("capture_memory", () => {
      throw "cannot open /data/captures.jsonl: Read-only file system";
    });
    const first = await renderCard(false);
    await first.user.type(first.input, "a thought{Enter}");
    const alert = await screen.findByRole("alert");
    expect(alert).toHaveTextContent(
      "Not saved: cannot open /data/captures.jsonl: Read-only file system",
    );
    expect(first.input).toHaveValue("a thought");
    expect(screen.getByText("Saved successfully")).toHaveAttribute("aria-hidden", "true");
    expect(errors).toHaveBeenCalledWith(
      "Failed to capture memory:",
      "cannot open /data/captures.jsonl: Read-only file system",
    );
    // Edited after the failure, then the window closes: the next card has the edited text.
    await first.user.type(first.input, " more");
    first.view.unmount();

    host.respond("capture_memory", () => null);
    const second = await renderCard(false);
    expect(second.input).toHaveValue("a thought more");
    expect(screen.getByRole("alert")).toHaveTextContent("Not saved: cannot open");
    await second.user.type(second.input, "{Enter}");
    await screen.findByText("Saved successfully");
    expect(screen.queryByRole("alert")).toBeNull();
    expect(host.callsOf("capture_memory").at(-1)).toEqual({ content: "a thought more" });
    second.view.unmount();

    const third = await renderCard(false);
    expect(third.input).toHaveValue("");
  });

  it("lets go of the unsaved text when the user empties the input", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host.respond("capture_memory", () => {
      throw new Error("the Tavren host is not available");
    });
    const first = await renderCard(false);
    await first.user.type(first.input, "x{Enter}");
    expect(await screen.findByRole("alert")).toHaveTextContent(
      "Not saved: the Tavren host is not available",
    );
    await first.user.clear(first.input);
    expect(screen.queryByRole("alert")).toBeNull();
    first.view.unmount();
    const second = await renderCard(false);
    expect(second.input).toHaveValue("");
  });
});

describe("a page loaded while its window is hidden", () => {
  // The host keeps the window between presses and loads the next card while nobody sees it;
  // the window gets the focus only when it shows again.
  it("puts the focus in its input when the window gets it, unless the user moved it", async () => {
    const { input, user } = await renderCard(true);
    await waitFor(() => expect(input).toHaveFocus());
    input.blur();
    act(() => {
      window.dispatchEvent(new Event("focus"));
    });
    expect(input).toHaveFocus();

    await user.type(input, "x");
    const capture = screen.getByRole("button", { name: "Capture memory" });
    capture.focus();
    act(() => {
      window.dispatchEvent(new Event("focus"));
    });
    expect(capture).toHaveFocus();
  });

  // The host makes the first card ahead of the first press: until its window shows, the page
  // asks nothing of the host, and it then asks for its size as any shown card does.
  it("asks the host nothing until the window shows, then for its size", async () => {
    let visibility: DocumentVisibilityState = "hidden";
    Object.defineProperty(document, "visibilityState", {
      configurable: true,
      get: () => visibility,
    });
    try {
      const { input } = await renderCard(true);
      await waitFor(() => expect(input).toHaveFocus());
      expect(host.calls).toEqual([]);

      visibility = "visible";
      act(() => {
        document.dispatchEvent(new Event("visibilitychange"));
      });
      expect(host.calls.map((call) => call.command)).toEqual(["resize_quick_capture"]);
    } finally {
      delete (document as { visibilityState?: DocumentVisibilityState }).visibilityState;
    }
  });
});

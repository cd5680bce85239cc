import { afterEach, describe, expect, it, vi } from "vitest";
import { hostUnavailable, invoke, setHostBridge, startDragging } from "./index";
import { installRecordingBridge } from "./testing";

function fakeWebKit(answer: (message: string) => Promise<unknown>) {
  const postMessage = vi.fn(answer);
  window.webkit = { messageHandlers: { tavren: { postMessage } } };
  return postMessage;
}

afterEach(() => {
  setHostBridge(null);
  delete window.webkit;
  delete window.__TAVREN_HOST_BRIDGE__;
});

describe("invoke through WebKit", () => {
  it("sends the command and its named arguments as one JSON message", async () => {
    const post = fakeWebKit(async () => ({ ok: true, value: null }));
    await invoke("capture_memory", { content: "a thought" });
    expect(JSON.parse(post.mock.calls[0]![0])).toEqual({
      cmd: "capture_memory",
      args: { content: "a thought" },
    });
  });

  it("resolves with the host's value and rejects with its error text", async () => {
    fakeWebKit(async (message) =>
      JSON.parse(message).cmd === "get_settings"
        ? { ok: true, value: { shortcut: "Command+Option+N" } }
        : { ok: false, error: "invalid argument `width` for command `resize_quick_capture`" },
    );
    await expect(invoke("get_settings")).resolves.toEqual({ shortcut: "Command+Option+N" });
    await expect(invoke("resize_quick_capture", { width: 1, height: 2 })).rejects.toBe(
      "invalid argument `width` for command `resize_quick_capture`",
    );
  });

  it.each([
    ["no host at all", undefined],
    ["a reply that is not the host's", async () => undefined],
  ])("rejects with a clear text when there is %s", async (_, answer) => {
    if (answer) fakeWebKit(answer);
    await expect(invoke("close_quick_capture")).rejects.toBe(hostUnavailable);
  });
});

describe("replacing the host", () => {
  it("records calls and answers as told", async () => {
    const host = installRecordingBridge({
      save_settings: () => {
        throw "disk full";
      },
    });
    await expect(invoke("capture_memory", { content: "x" })).resolves.toBeNull();
    await expect(invoke("save_settings", { settings: { shortcut: "N" } })).rejects.toBe(
      "disk full",
    );
    await startDragging();
    expect(host.calls.map((call) => call.command)).toEqual([
      "capture_memory",
      "save_settings",
      "plugin:window|start_dragging",
    ]);
    expect(host.callsOf("capture_memory")).toEqual([{ content: "x" }]);
  });

  it("uses a bridge a browser flow defined on the window", async () => {
    const call = vi.fn(async () => "from the flow");
    window.__TAVREN_HOST_BRIDGE__ = { call };
    await expect(invoke("anything")).resolves.toBe("from the flow");
    expect(call).toHaveBeenCalledWith("anything", {});
  });
});

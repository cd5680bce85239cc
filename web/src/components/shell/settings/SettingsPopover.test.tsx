import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fakeFetch, jsonAnswer, type RecordedRequest } from "../../../client/testing/fake-fetch";
import { setHostBridge } from "../../../host";
import { installRecordingBridge, type RecordingBridge } from "../../../host/testing";
import { onForgotten } from "../../../lib/data/forgotten-memories";
import { RecorderProvider } from "./recorder-context";
import { RecordingIndicator } from "./RecordingIndicator";
import { SettingsPopover } from "./SettingsPopover";

type Service = (request: RecordedRequest) => Response | Promise<Response>;

let host: RecordingBridge;
let shortcut: string;

function installService(service: Service) {
  const fake = fakeFetch(service);
  vi.stubGlobal("fetch", fake.fetch);
  return fake;
}

const unreachable: Service = () => Promise.reject(new TypeError("Failed to fetch"));
const noRecorder: Service = (request) =>
  request.url.includes("/recorder") ? jsonAnswer({ detail: "Not recording" }, 404) : jsonAnswer({});

/** A service without a recorder whose forgetting answers with `forget`. */
const forgetting =
  (forget: Service): Service =>
  (request) => {
    if (request.url.includes("/recorder")) return jsonAnswer({ detail: "Not recording" }, 404);
    if (request.init.method === "DELETE") return forget(request);
    return jsonAnswer({ snapshots: [] });
  };

beforeEach(() => {
  shortcut = "Command+Option+N";
  host = installRecordingBridge({
    get_settings: () => ({
      shortcut,
      shortcut_status: { state: "active", desktop_decides: false },
    }),
    save_settings: (args) => {
      const next = (args.settings as { shortcut: string }).shortcut;
      if (next.includes("F1")) throw "Unknown key: f1";
      shortcut = next;
      return null;
    },
  });
});
afterEach(() => setHostBridge(null));

async function openSettings() {
  const user = userEvent.setup();
  render(
    <RecorderProvider>
      <RecordingIndicator />
      <SettingsPopover />
    </RecorderProvider>,
  );
  await user.click(screen.getByRole("button", { name: "Settings" }));
  const panel = screen.getByRole("dialog", { name: "Settings" });
  return { user, panel };
}

describe("the shortcut", () => {
  it("shows the stored shortcut the desktop's way and saves the next combination pressed", async () => {
    installService(noRecorder);
    const { user, panel } = await openSettings();
    const field = within(panel).getByText("Super+Alt+N");
    await user.click(within(panel).getByRole("button", { name: "Change" }));
    expect(field).toHaveTextContent("Press the new shortcut…");
    // A modifier alone keeps it listening; the key completes it.
    await user.keyboard("{Control>}{Shift>}");
    expect(field).toHaveTextContent("Press the new shortcut…");
    await user.keyboard("k{/Shift}{/Control}");
    await waitFor(() => expect(field).toHaveTextContent("Ctrl+Shift+K"));
    expect(host.callsOf("save_settings")).toEqual([{ settings: { shortcut: "Ctrl+Shift+K" } }]);

    await user.click(within(panel).getByRole("button", { name: "Reset" }));
    await waitFor(() => expect(field).toHaveTextContent("Super+Alt+N"));
    expect(host.callsOf("save_settings").at(-1)).toEqual({
      settings: { shortcut: "Command+Option+N" },
    });
  });

  it("calls the change off on Escape without closing the settings", async () => {
    installService(noRecorder);
    const { user, panel } = await openSettings();
    await user.click(within(panel).getByRole("button", { name: "Change" }));
    await user.keyboard("{Escape}");
    expect(screen.getByRole("dialog", { name: "Settings" })).toBeInTheDocument();
    expect(within(panel).getByText("Super+Alt+N")).toBeInTheDocument();
    expect(host.callsOf("save_settings")).toEqual([]);
  });

  it("names a refused combination in the host's words and keeps the one before", async () => {
    installService(noRecorder);
    const { user, panel } = await openSettings();
    await user.click(within(panel).getByRole("button", { name: "Change" }));
    await user.keyboard("{Alt>}{F1}{/Alt}");
    expect(await within(panel).findByRole("alert")).toHaveTextContent("Unknown key: f1");
    expect(within(panel).getByText("Super+Alt+N")).toBeInTheDocument();
  });

  it("says where the desktop decides, with the trigger it reports", async () => {
    installService(noRecorder);
    host.respond("get_settings", () => ({
      shortcut,
      shortcut_status: { state: "active", desktop_decides: true, trigger: "Press <Super>F9" },
    }));
    const { panel } = await openSettings();
    expect(await within(panel).findByText(/Your desktop decides this shortcut/)).toHaveTextContent(
      "Bound as Press <Super>F9.",
    );
  });
});

describe("the recorder", () => {
  it("is absent where the service records nothing", async () => {
    installService(noRecorder);
    const { panel } = await openSettings();
    await waitFor(() => expect(within(panel).getByText("Forget")).toBeInTheDocument());
    expect(within(panel).queryByText("Recorder")).toBeNull();
    expect(screen.queryByTitle("Recording")).toBeNull();
  });

  it("shows recording with a dot in the header, and pauses", async () => {
    let state = "recording";
    const fake = installService((request) => {
      if (request.url.endsWith("/recorder/pause")) state = "paused";
      return jsonAnswer({ state, today: 12, dropped: 0 });
    });
    const { user, panel } = await openSettings();
    expect(await within(panel).findByText("Recording")).toBeInTheDocument();
    expect(within(panel).getByText("12 moments today")).toBeInTheDocument();
    expect(screen.getByTitle("Recording")).toBeInTheDocument();
    await user.click(within(panel).getByRole("button", { name: "Pause" }));
    expect(await within(panel).findByText("Paused")).toBeInTheDocument();
    expect(screen.queryByTitle("Recording")).toBeNull();
    const pause = fake.requests.find((request) => request.url.endsWith("/recorder/pause"));
    expect(pause?.init.method).toBe("POST");
    expect(within(panel).getByRole("button", { name: "Resume" })).toBeInTheDocument();
  });

  it("says the service is not reachable and offers nothing that would fail", async () => {
    installService(unreachable);
    const { panel } = await openSettings();
    await waitFor(() =>
      expect(within(panel).getAllByText("Memory service not reachable")).toHaveLength(2),
    );
    expect(within(panel).queryByRole("button", { name: /Forget/ })).toBeNull();
    expect(within(panel).queryByRole("button", { name: /Pause|Resume/ })).toBeNull();
  });
});

describe("forgetting", () => {
  it("asks with what goes, then forgets the span and tells the pages", async () => {
    const fake = installService((request) => {
      if (request.url.includes("/recorder")) return jsonAnswer({ detail: "Not recording" }, 404);
      if (request.url.includes("/snapshots/range"))
        return jsonAnswer({ snapshots: [], stats: { total_snapshots: 3 } });
      return jsonAnswer({ deleted: 3 });
    });
    const heard = vi.fn();
    const stop = onForgotten(heard);
    const { user, panel } = await openSettings();
    await user.click(within(panel).getByRole("button", { name: "Forget the last hour" }));
    const dialog = screen.getByRole("alertdialog", { name: "Forget the last hour?" });
    expect(within(dialog).getByRole("button", { name: "Cancel" })).toHaveFocus();
    await waitFor(() => expect(dialog).toHaveTextContent(/The 3 moments captured since/));
    await user.click(within(dialog).getByRole("button", { name: "Forget" }));
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(within(panel).getByText("Forgot 3 moments.")).toBeInTheDocument();
    stop();

    const forget = fake.requests.find((request) => request.init.method === "DELETE")!;
    const address = new URL(forget.url);
    expect(address.pathname).toBe("/snapshots");
    const start = Date.parse(address.searchParams.get("start")!);
    const end = Date.parse(address.searchParams.get("end")!);
    expect(end - start).toBeGreaterThanOrEqual(60 * 60_000);
    expect(end - start).toBeLessThan(62 * 60_000);
    expect(heard).toHaveBeenCalledWith(expect.objectContaining({ kind: "between" }));
  });

  it.each([
    { answer: () => jsonAnswer({ deleted: 0 }), forgot: true, shows: "Forgot 0 moments." },
    { answer: () => jsonAnswer({ deleted: 1 }), forgot: true, shows: "Forgot 1 moment." },
    // Took it, without saying how many: no count is made up, and none is read from nothing.
    { answer: () => new Response("done", { status: 200 }), forgot: true, shows: "Forgotten." },
    {
      answer: () => jsonAnswer({ detail: "Not Found" }, 404, "Not Found"),
      forgot: false,
      shows: "Nothing was forgotten: This memory service can't forget moments",
    },
  ])("says $shows, and tells the pages only when the service forgot", async (row) => {
    installService(forgetting(row.answer));
    const heard = vi.fn();
    const stop = onForgotten(heard);
    const { user, panel } = await openSettings();
    await user.click(within(panel).getByRole("button", { name: "Forget the last 15 minutes" }));
    const dialog = screen.getByRole("alertdialog", { name: "Forget the last 15 minutes?" });
    await user.click(within(dialog).getByRole("button", { name: "Forget" }));
    if (row.forgot) {
      expect(await within(panel).findByRole("status")).toHaveTextContent(row.shows);
      expect(screen.queryByRole("alertdialog")).toBeNull();
      expect(heard).toHaveBeenCalledTimes(1);
    } else {
      expect(await within(dialog).findByRole("alert")).toHaveTextContent(row.shows);
      expect(within(panel).queryByRole("status")).toBeNull();
      expect(heard).not.toHaveBeenCalled();
    }
    stop();
  });

  it("keeps the dialog with the reason when the forgetting fails, and Escape cancels", async () => {
    installService(
      forgetting(() => jsonAnswer({ detail: "Only Tavren and this machine may forget" }, 403)),
    );
    const heard = vi.fn();
    const stop = onForgotten(heard);
    const { user, panel } = await openSettings();
    await user.click(within(panel).getByRole("button", { name: "Forget today" }));
    const dialog = screen.getByRole("alertdialog", { name: "Forget today?" });
    await user.click(within(dialog).getByRole("button", { name: "Forget" }));
    expect(await within(dialog).findByRole("alert")).toHaveTextContent(
      "Nothing was forgotten: Only Tavren and this machine may forget",
    );
    await act(() => user.keyboard("{Escape}"));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(screen.getByRole("dialog", { name: "Settings" })).toBeInTheDocument();
    expect(heard).not.toHaveBeenCalled();
    stop();
  });
});

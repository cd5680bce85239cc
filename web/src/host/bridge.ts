// The only code that talks to the host. Pages call `invoke` and `startDragging`; tests put a
// recording fake in the host's place with `setHostBridge` (units) or by defining
// `window.__TAVREN_HOST_BRIDGE__` before the page's scripts run (browser flows, e.g. through
// Playwright's `addInitScript`).

/** Something that carries one call to the host and settles with its answer. */
export interface HostBridge {
  /** Resolves with the command's result; rejects with its error value (a text for every host command). */
  call(command: string, args: Record<string, unknown>): Promise<unknown>;
}

/** The settings record that `get_settings` answers and `save_settings` takes. */
export interface Settings {
  shortcut: string;
}

/** How the stored shortcut stands with the desktop; `get_settings` answers it beside the settings. */
export interface ShortcutStatus {
  /** "active": bound; "failed": not bound, `error` says why; "pending": the desktop has not answered. */
  state: "active" | "failed" | "pending";
  /** True where the desktop decides the binding (a Wayland portal) rather than the program. */
  desktop_decides: boolean;
  /** The trigger the desktop reports it bound, in its own words. */
  trigger?: string;
  error?: string;
}

/** The host's commands: their named arguments and what a successful call resolves with. */
export interface HostCommands {
  get_settings: {
    args: Record<string, never>;
    result: Settings & { shortcut_status?: ShortcutStatus };
  };
  /** Rejects, in the host's words, when the shortcut cannot be read or bound; the one before stays. */
  save_settings: { args: { settings: Settings }; result: null };
  capture_memory: { args: { content: string }; result: null };
  resize_quick_capture: { args: { width: number; height: number }; result: null };
  close_quick_capture: { args: Record<string, never>; result: null };
  /** The page's theme, so the host paints the main window in it before its page next paints. */
  set_theme: { args: { theme: "dark" | "light" }; result: null };
}

// The host answers every call with one of these; `invoke` turns it into resolve or reject.
type Reply = { ok: true; value: unknown } | { ok: false; error: unknown };

interface WebKitMessageHandler {
  postMessage(message: string): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: Record<string, WebKitMessageHandler | undefined> };
    __TAVREN_HOST_BRIDGE__?: HostBridge;
  }
}

export const hostUnavailable = "the Tavren host is not available";

function isReply(value: unknown): value is Reply {
  return typeof value === "object" && value !== null && typeof (value as Reply).ok === "boolean";
}

/** The real bridge: WebKit's script message handler "tavren", with a reply per message. */
export const webkitBridge: HostBridge = {
  async call(command, args) {
    const handler = window.webkit?.messageHandlers?.tavren;
    if (!handler) throw hostUnavailable;
    const reply = await handler.postMessage(JSON.stringify({ cmd: command, args }));
    if (!isReply(reply)) throw hostUnavailable;
    if (reply.ok) return reply.value;
    throw reply.error;
  },
};

let replacement: HostBridge | null = null;

/** Puts another bridge in the host's place (a recording fake in tests); `null` restores the real one. */
export function setHostBridge(bridge: HostBridge | null): void {
  replacement = bridge;
}

function currentBridge(): HostBridge {
  return replacement ?? window.__TAVREN_HOST_BRIDGE__ ?? webkitBridge;
}

/**
 * Calls a host command with its named arguments. Resolves with the result (`null` for commands
 * that return nothing); rejects with the error text.
 */
export function invoke<K extends keyof HostCommands>(
  command: K,
  ...args: HostCommands[K]["args"] extends Record<string, never>
    ? [args?: HostCommands[K]["args"]]
    : [args: HostCommands[K]["args"]]
): Promise<HostCommands[K]["result"]>;
export function invoke<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T>;
export function invoke(command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  try {
    return Promise.resolve(currentBridge().call(command, args));
  } catch (error) {
    return Promise.reject(error);
  }
}

/**
 * Starts moving this window with the pointer. Call it from a primary-button press (mousedown);
 * elements marked `data-drag-region` get this from the host without any page code.
 */
export function startDragging(): Promise<void> {
  return invoke<null>("plugin:window|start_dragging").then(() => undefined);
}

import { invoke, startDragging } from "../../host";
import type { WindowSize } from "./window-fit";

// The window's own requests to the host. None of them is worth an error state in the card:
// a failure is logged and the card stays usable.

/** Safe to ask more than once: Escape closes, and the window's losing focus asks again. */
export function closeWindow(): void {
  invoke("close_quick_capture").catch((error: unknown) =>
    console.error("Failed to close window:", error),
  );
}

export function resizeWindow(size: WindowSize): void {
  invoke("resize_quick_capture", size).catch((error: unknown) =>
    console.error("Failed to resize quick capture window:", error),
  );
}

export function dragWindow(): void {
  startDragging().catch((error: unknown) =>
    console.error("Failed to start dragging window:", error),
  );
}

import { useEffect } from "react";
import { closeWindow } from "./window-actions";

/** Escape, wherever the focus is, and the window's losing focus both close the window. */
export function useCloseTriggers(): void {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      closeWindow();
    };
    window.addEventListener("keydown", onKeyDown, true);
    window.addEventListener("blur", closeWindow);
    return () => {
      window.removeEventListener("keydown", onKeyDown, true);
      window.removeEventListener("blur", closeWindow);
    };
  }, []);
}

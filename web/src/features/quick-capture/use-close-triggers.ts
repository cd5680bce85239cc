import { useEffect } from "react";
import { closeWindow } from "./window-actions";

/**
 * Escape, wherever the focus is, and the window's losing focus both close the window; a loss
 * of focus for which `keepsWindow` answers true does not.
 */
export function useCloseTriggers(keepsWindow: () => boolean): void {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      closeWindow();
    };
    const onBlur = () => {
      if (!keepsWindow()) closeWindow();
    };
    window.addEventListener("keydown", onKeyDown, true);
    window.addEventListener("blur", onBlur);
    return () => {
      window.removeEventListener("keydown", onKeyDown, true);
      window.removeEventListener("blur", onBlur);
    };
  }, [keepsWindow]);
}

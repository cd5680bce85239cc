import { X } from "lucide-react";
import { useLayoutEffect, useRef, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { focusRing } from "../../components/ui/focus-ring";
import { cx } from "../../lib/cx";

interface ImageViewerProps {
  src: string;
  alt: string;
  onClose: () => void;
}

/**
 * The screenshot full-size over the whole window. A press on the dimmed layer or the close
 * button closes it, a press on the picture does not; Escape closes it from anywhere and is left
 * for other listeners too. The keyboard stays on the close button while it is open, from the
 * drawing that shows it on (a layout effect, so a key pressed right after the opening one
 * already lands there).
 */
export function ImageViewer({ src, alt, onClose }: ImageViewerProps) {
  const closeButton = useRef<HTMLButtonElement>(null);

  useLayoutEffect(() => {
    closeButton.current?.focus();
    const onKeyDown = (event: globalThis.KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [onClose]);

  const keepFocusInside = (event: KeyboardEvent) => {
    if (event.key !== "Tab") return;
    event.preventDefault();
    closeButton.current?.focus();
  };

  return createPortal(
    <div
      role="dialog"
      aria-modal="true"
      aria-label={alt}
      onKeyDown={keepFocusInside}
      onClick={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
      className="fixed inset-0 z-50 flex animate-[fade-in_0.2s_ease] items-center justify-center bg-black/80 backdrop-blur-sm"
    >
      <img src={src} alt={alt} className="max-h-[90vh] max-w-[90vw] rounded-lg shadow-large" />
      <button
        ref={closeButton}
        type="button"
        aria-label="Close image viewer"
        onClick={onClose}
        className={cx(
          "absolute top-10 right-10 rounded-md bg-white/10 p-2 transition-colors hover:bg-white/20",
          focusRing,
        )}
      >
        <X size={24} className="text-white" aria-hidden />
      </button>
    </div>,
    document.body,
  );
}

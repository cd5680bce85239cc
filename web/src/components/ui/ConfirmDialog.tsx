import { useId, useLayoutEffect, useRef, type ReactNode } from "react";
import { Button } from "./Button";
import { Spinner } from "./Spinner";

export interface ConfirmDialogProps {
  title: string;
  /** What the action does, in full: what goes, and that it cannot be undone. */
  children: ReactNode;
  /** The confirming button's text ("Forget", "Delete"). */
  confirmLabel: string;
  /** While true the buttons wait and the dialog stays. */
  busy?: boolean;
  /** Shown under the text when the action failed; the dialog stays so the user sees it. */
  error?: string | null;
  onConfirm(): void;
  onCancel(): void;
}

const focusable =
  "button:not(:disabled), [href], input:not(:disabled), [tabindex]:not([tabindex='-1'])";

/**
 * A modal question before a destructive action. The focus starts on "Cancel" (the safe
 * answer), Tab stays inside, Escape cancels; the page behind takes no presses. It closes only
 * when its owner stops drawing it, so a failed action can be shown in place. The focus and the
 * keys are its own from the drawing that shows it (layout effects): a key pressed right after
 * the one that opened it already reaches it.
 */
export function ConfirmDialog(props: ConfirmDialogProps) {
  const titleId = useId();
  const bodyId = useId();
  const panel = useRef<HTMLDivElement>(null);
  const cancel = useRef<HTMLButtonElement>(null);
  const { onCancel, busy } = props;

  useLayoutEffect(() => {
    const before = document.activeElement;
    cancel.current?.focus();
    return () => {
      if (before instanceof HTMLElement && before.isConnected) before.focus();
    };
  }, []);

  useLayoutEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        // The dialog answers Escape; a panel under it must not close as well.
        event.stopImmediatePropagation();
        if (!busy) onCancel();
        return;
      }
      if (event.key !== "Tab" || !panel.current) return;
      const controls = Array.from(panel.current.querySelectorAll<HTMLElement>(focusable));
      const first = controls[0];
      const last = controls.at(-1);
      if (!first || !last) return;
      if (event.shiftKey && document.activeElement === first) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && document.activeElement === last) {
        event.preventDefault();
        first.focus();
      }
    };
    // Capture, so it runs before the document-level listeners of popovers.
    window.addEventListener("keydown", onKeyDown, true);
    return () => window.removeEventListener("keydown", onKeyDown, true);
  }, [onCancel, busy]);

  // Drawn in place (fixed to the window), not moved to the body: a panel that opens it (the
  // settings) keeps the focus inside itself, and so stays open under it.
  return (
    <div
      data-confirm-dialog
      className="fixed inset-0 z-[60] flex items-center justify-center bg-foreground/20 p-6"
      // Presses outside the panel neither close it nor reach the page.
      onMouseDown={(event) => event.target === event.currentTarget && event.preventDefault()}
    >
      <div
        ref={panel}
        role="alertdialog"
        aria-modal="true"
        aria-labelledby={titleId}
        aria-describedby={bodyId}
        className="w-full max-w-sm rounded-md border border-border bg-card p-5 shadow-popover"
      >
        <h2 id={titleId} className="text-sm font-semibold text-foreground">
          {props.title}
        </h2>
        <div id={bodyId} className="mt-2 text-xs leading-relaxed text-muted-foreground">
          {props.children}
        </div>
        {props.error && (
          <p role="alert" className="mt-3 text-xs text-destructive">
            {props.error}
          </p>
        )}
        <div className="mt-4 flex justify-end gap-2">
          <Button ref={cancel} size="xs" disabled={busy} onClick={onCancel}>
            Cancel
          </Button>
          <Button
            size="xs"
            variant="accent"
            className="text-destructive"
            disabled={busy}
            onClick={props.onConfirm}
          >
            {busy && <Spinner size="small" />}
            {props.confirmLabel}
          </Button>
        </div>
      </div>
    </div>
  );
}

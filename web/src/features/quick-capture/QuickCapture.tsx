import { useEffect, useRef, type MouseEvent } from "react";
import { CaptureCard } from "./CaptureCard";
import { CaptureForm } from "./CaptureForm";
import { ConversationPanel } from "./ConversationPanel";
import { EdgeStrips } from "./EdgeStrips";
import { NotSavedBanner } from "./NotSavedBanner";
import { SavedBanner } from "./SavedBanner";
import type { Responder } from "./responder";
import { useCloseTriggers } from "./use-close-triggers";
import { useDelayedFocus } from "./use-delayed-focus";
import { useQuickCapture } from "./use-quick-capture";
import { useTransparentDocument } from "./use-transparent-document";
import { useWindowFit } from "./use-window-fit";
import { useWindowMove } from "./use-window-move";
import { closeWindow } from "./window-actions";

export interface QuickCaptureProps {
  /** With chat mode off, Enter saves the text and the card has one action. */
  chatMode: boolean;
  respond: Responder;
}

/**
 * The floating card of the quick-capture window, drawn in a bare document (no shell). Its
 * layer covers the whole document, so every press lands on it: inside the card, on the margin
 * that moves the window, or outside both, which closes the window.
 */
export function QuickCapture({ chatMode, respond }: QuickCaptureProps) {
  const mounted = useTransparentDocument();
  const { startMove, isStartingMove } = useWindowMove();
  useCloseTriggers(isStartingMove);

  const card = useRef<HTMLDivElement>(null);
  const input = useRef<HTMLInputElement>(null);
  useWindowFit(card, mounted);
  useDelayedFocus(input, mounted);

  const state = useQuickCapture(respond);
  const { capturing, submitting, conversationOpen } = state;

  // Disabling the input while a request runs takes its focus; give it back afterwards unless
  // the user has moved on to something else in the card.
  const busy = capturing || submitting;
  const wasBusy = useRef(false);
  useEffect(() => {
    if (wasBusy.current && !busy) {
      const focused = document.activeElement;
      if (!focused || focused === document.body || card.current?.contains(focused)) {
        input.current?.focus();
      }
    }
    wasBusy.current = busy;
  }, [busy]);

  if (!mounted) return <div className="bg-transparent" />;

  const onLayerPress = (event: MouseEvent) => {
    if (card.current?.contains(event.target as Node)) return;
    event.preventDefault();
    closeWindow();
  };

  return (
    <>
      <div className="pointer-events-none fixed inset-0 z-0 m-0 bg-transparent p-0" />
      {/* The card hangs from the top margin rather than sitting in the middle: while the window
          is on its way to a new size the page lays the card out in the old one, and a centred
          card would be drawn shifted by half the change for those frames. */}
      <div
        onMouseDown={onLayerPress}
        className="fixed inset-0 z-[1] box-border flex items-start justify-center bg-transparent pt-1.5"
      >
        <EdgeStrips onMove={startMove} />
        <CaptureCard ref={card}>
          <SavedBanner state={state.saved} onFullyShown={state.savedFullyShown} />
          <NotSavedBanner reason={state.notSaved} />
          <div
            className={
              conversationOpen
                ? "flex min-h-0 flex-1 flex-col gap-3 px-2 pt-3 pb-2"
                : "flex flex-col gap-2 p-2"
            }
          >
            {conversationOpen && <ConversationPanel messages={state.messages} />}
            <CaptureForm
              inputRef={input}
              text={state.text}
              onTextChange={state.setText}
              chatMode={chatMode}
              conversationOpen={conversationOpen}
              capturing={capturing}
              submitting={submitting}
              onCapture={state.capture}
              onSubmit={chatMode ? state.submit : state.capture}
            />
          </div>
        </CaptureCard>
      </div>
    </>
  );
}

import { useCallback, useRef, useState } from "react";
import { invoke } from "../../host";
import { failureText, settle, submissionMessages, type ChatMessage } from "./conversation";
import type { Responder } from "./responder";
import { keepUnsavedCapture, readUnsavedCapture, reasonText } from "./unsaved-capture";
import { useShownFor } from "./use-shown-for";

export const bannerMs = 1400;

/**
 * The card's state and its two actions: saving the text as a memory, and sending it to the
 * assistant. Only one of them runs at a time.
 */
export function useQuickCapture(respond: Responder) {
  // A capture an earlier card could not keep comes back with its reason.
  const [waiting] = useState(readUnsavedCapture);
  const [text, setInputText] = useState(waiting?.text ?? "");
  /** Why the last capture was not kept; null once nothing is left unsaved. */
  const [notSaved, setNotSaved] = useState<string | null>(waiting?.reason ?? null);
  const [capturing, setCapturing] = useState(false);
  const [submitting, setSubmitting] = useState(false);
  const [conversationOpen, setConversationOpen] = useState(false);
  const { state: saved, show: showSaved, fullyShown: savedFullyShown } = useShownFor(bannerMs);
  const [messages, setMessages] = useState<ChatMessage[]>([]);

  // Mirrors the two flags for the guards: a second press can come before React has drawn
  // the first one's disabled buttons.
  const busy = useRef(false);

  // While a capture stands unsaved, what the input holds is what must not be lost.
  const setText = useCallback(
    (next: string) => {
      setInputText(next);
      if (notSaved === null) return;
      if (next.trim() === "") setNotSaved(null);
      keepUnsavedCapture(next.trim() === "" ? null : { text: next, reason: notSaved });
    },
    [notSaved],
  );

  const capture = useCallback(async () => {
    const content = text.trim();
    if (content === "" || busy.current) return;
    busy.current = true;
    setCapturing(true);
    try {
      await invoke("capture_memory", { content });
      setInputText("");
      setNotSaved(null);
      keepUnsavedCapture(null);
      showSaved();
    } catch (error) {
      console.error("Failed to capture memory:", error);
      const reason = reasonText(error);
      setNotSaved(reason);
      keepUnsavedCapture({ text, reason });
    } finally {
      busy.current = false;
      setCapturing(false);
    }
  }, [text, showSaved]);

  const submit = useCallback(async () => {
    const content = text.trim();
    if (content === "" || busy.current) return;
    busy.current = true;
    const [question, answer] = submissionMessages(content, Date.now());
    setConversationOpen(true);
    setMessages((current) => [...current, question, answer]);
    setText("");
    setSubmitting(true);
    let reply: string;
    try {
      reply = await respond(content);
    } catch (error) {
      console.error("Failed to submit to LLM:", error);
      reply = failureText;
    }
    setMessages((current) => settle(current, answer.id, reply));
    busy.current = false;
    setSubmitting(false);
  }, [text, respond, setText]);

  return {
    text,
    setText,
    capturing,
    submitting,
    conversationOpen,
    saved,
    /** Told by the banner once it is drawn whole, which starts its time. */
    savedFullyShown,
    notSaved,
    messages,
    capture,
    submit,
  };
}

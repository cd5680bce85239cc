import { useCallback, useEffect, useRef, useState } from "react";
import { memoryControl, type ControlAnswer, type RecorderStatus } from "../../../client";

/** What the interface knows of the service's recorder. */
export type RecorderView =
  /** The first look is under way. */
  | { kind: "unknown" }
  /** The service answers but records nothing (the demo, another service). */
  | { kind: "none" }
  | { kind: "unreachable" }
  | { kind: "present"; status: RecorderStatus };

export interface Recorder {
  view: RecorderView;
  /** Looks again now (the settings opened, a forgetting changed today's count). */
  refresh(): void;
  /** Pauses or resumes; resolves with the failure's text, or null when it took. */
  switchTo(state: "recording" | "paused"): Promise<string | null>;
}

/** How often the header looks whether the recorder still records. */
export const recorderLookMs = 15_000;

function viewOf(answer: ControlAnswer<RecorderStatus>): RecorderView {
  switch (answer.kind) {
    case "answer":
      return { kind: "present", status: answer.value };
    case "absent":
      return { kind: "none" };
    default:
      return { kind: "unreachable" };
  }
}

/** The recorder's state, looked at on mount and every `recorderLookMs` while the page shows. */
export function useRecorder(): Recorder {
  const [view, setView] = useState<RecorderView>({ kind: "unknown" });
  const current = useRef<AbortController | null>(null);

  const refresh = useCallback(() => {
    current.current?.abort();
    const controller = new AbortController();
    current.current = controller;
    memoryControl.recorderStatus({ signal: controller.signal }).then(
      (answer) => {
        if (!controller.signal.aborted) setView(viewOf(answer));
      },
      () => {},
    );
  }, []);

  useEffect(() => {
    refresh();
    const timer = setInterval(() => {
      if (document.visibilityState !== "hidden") refresh();
    }, recorderLookMs);
    return () => {
      clearInterval(timer);
      current.current?.abort();
    };
  }, [refresh]);

  const switchTo = useCallback(async (state: "recording" | "paused") => {
    current.current?.abort();
    const answer = await (state === "paused"
      ? memoryControl.pauseRecorder()
      : memoryControl.resumeRecorder());
    setView(viewOf(answer));
    if (answer.kind === "answer") return null;
    if (answer.kind === "refused") return answer.message;
    return answer.kind === "absent" ? "This memory service does not record" : unreachableText;
  }, []);

  return { view, refresh, switchTo };
}

export const unreachableText = "Memory service not reachable";

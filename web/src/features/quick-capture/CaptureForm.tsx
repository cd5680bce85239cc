import { Camera, LoaderCircle, MessageCircleMore } from "lucide-react";
import type { FormEvent, Ref } from "react";
import { CardButton } from "./CardButton";

export interface CaptureFormProps {
  inputRef: Ref<HTMLInputElement>;
  text: string;
  onTextChange: (text: string) => void;
  chatMode: boolean;
  conversationOpen: boolean;
  capturing: boolean;
  submitting: boolean;
  onCapture: () => void;
  /** Enter in the input, or the assistant button. */
  onSubmit: () => void;
}

const icon = { size: 16, strokeWidth: 2.5, "aria-hidden": true } as const;

/** The input row: the text field and the card's one or two actions. */
export function CaptureForm(props: CaptureFormProps) {
  const { chatMode, conversationOpen, capturing, submitting } = props;
  const busy = capturing || submitting;
  const disabled = busy || props.text.trim() === "";

  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    props.onSubmit();
  };

  return (
    <form
      onSubmit={onSubmit}
      className={`flex w-full items-center gap-2 rounded-md ${
        conversationOpen ? "bg-black/5 py-2 pr-2 pl-3 dark:bg-white/5" : "pl-2"
      }`}
    >
      <input
        ref={props.inputRef}
        type="text"
        value={props.text}
        onChange={(event) => props.onTextChange(event.target.value)}
        placeholder="Add a memory..."
        aria-label="Memory"
        autoComplete="off"
        spellCheck
        disabled={busy}
        className="min-w-0 flex-1 border-0 bg-transparent text-[14px] tracking-[-0.01em] text-slate-900 outline-none select-text placeholder:text-slate-400 disabled:opacity-60 dark:text-capture-text-dark dark:placeholder:text-white/35"
      />
      <div className="flex shrink-0 gap-1">
        <CardButton
          label="Capture memory"
          look={chatMode ? "neutral" : "accent"}
          type="button"
          disabled={disabled}
          onClick={props.onCapture}
        >
          <Camera {...icon} />
        </CardButton>
        {chatMode && (
          <CardButton label="Submit to assistant" look="accent" type="submit" disabled={disabled}>
            {submitting ? (
              <LoaderCircle {...icon} className="animate-spin" />
            ) : (
              <MessageCircleMore {...icon} />
            )}
          </CardButton>
        )}
      </div>
    </form>
  );
}

import { useRef, type FormEvent } from "react";
import { BottomDock } from "../../components/ui/BottomDock";
import { AskButton } from "./AskButton";
import { useFocusAfterWait } from "./useFocusAfterWait";

export interface QuestionDockProps {
  question: string;
  asking: boolean;
  canAsk: boolean;
  onQuestionChange: (question: string) => void;
  onAsk: () => void;
}

/** The question box pinned over the bottom of the page, with a band fading the content into it. */
export function QuestionDock({
  question,
  asking,
  canAsk,
  onQuestionChange,
  onAsk,
}: QuestionDockProps) {
  const form = useRef<HTMLFormElement>(null);
  const input = useRef<HTMLInputElement>(null);
  const { noteFocus } = useFocusAfterWait(asking, form, input);

  // Enter submits the form, so the key and the button ask alike.
  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    if (!canAsk) return;
    noteFocus();
    onAsk();
  };
  return (
    <BottomDock className="z-50">
      <form
        ref={form}
        onSubmit={onSubmit}
        className="mx-auto flex max-w-dock items-center gap-3 rounded-lg border border-border bg-muted/50 px-4 py-3"
      >
        <input
          ref={input}
          type="text"
          value={question}
          onChange={(event) => onQuestionChange(event.target.value)}
          placeholder="Ask about your memories..."
          aria-label="Ask about your memories"
          autoComplete="off"
          disabled={asking}
          className="min-w-0 flex-1 bg-transparent text-sm text-foreground outline-none select-text placeholder:text-muted-foreground disabled:opacity-50"
        />
        <AskButton enabled={canAsk} asking={asking} />
      </form>
    </BottomDock>
  );
}

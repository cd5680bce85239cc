// The question box's state: what is typed, whether an answer is being prepared, and the answer
// that replaces the two lists until the box is emptied.

export interface QuestionState {
  question: string;
  /** The question as it stood before the latest change, to notice the box being emptied. */
  previousQuestion: string;
  asking: boolean;
  answer: string | null;
  answerShown: boolean;
}

export type QuestionEvent =
  | { type: "changed"; question: string }
  | { type: "asked" }
  | { type: "answered"; question: string };

export const initialQuestionState: QuestionState = {
  question: "",
  previousQuestion: "",
  asking: false,
  answer: null,
  answerShown: false,
};

export const answerDelayMs = 1000;

/** The question is quoted exactly as typed, leading and trailing spaces included. */
export function placeholderAnswer(question: string): string {
  return (
    `This is a placeholder response to your question: "${question}"\n\n` +
    "Once the LLM backend is connected, this will show actual answers based on your memories."
  );
}

export function canAsk(state: QuestionState): boolean {
  return state.question.trim() !== "" && !state.asking;
}

export function questionReducer(state: QuestionState, event: QuestionEvent): QuestionState {
  switch (event.type) {
    case "changed": {
      // Only emptying the box brings the lists back; editing the question keeps its answer.
      const emptied = state.previousQuestion.trim() !== "" && event.question.trim() === "";
      return {
        ...state,
        ...(emptied && { answerShown: false, answer: null }),
        question: event.question,
        previousQuestion: event.question,
      };
    }
    case "asked":
      return canAsk(state) ? { ...state, asking: true, answerShown: true } : state;
    case "answered":
      return { ...state, asking: false, answer: placeholderAnswer(event.question) };
  }
}

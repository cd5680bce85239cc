import { useCallback, useEffect, useReducer, useRef } from "react";
import { answerDelayMs, canAsk, initialQuestionState, questionReducer } from "./question";

/**
 * The question box: asking logs the question and answers with the placeholder after a second.
 * A pending answer dies with the page, so leaving mid-wait changes nothing afterwards.
 */
export function useQuestion() {
  const [state, dispatch] = useReducer(questionReducer, initialQuestionState);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => () => clearTimeout(timer.current), []);

  const setQuestion = useCallback(
    (question: string) => dispatch({ type: "changed", question }),
    [],
  );

  const ask = () => {
    if (!canAsk(state)) return;
    const { question } = state;
    dispatch({ type: "asked" });
    console.log("LLM Query:", question);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => dispatch({ type: "answered", question }), answerDelayMs);
  };

  return { ...state, canAsk: canAsk(state), setQuestion, ask };
}

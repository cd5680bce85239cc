import { describe, expect, it } from "vitest";
import {
  canAsk,
  initialQuestionState,
  questionReducer,
  type QuestionEvent,
  type QuestionState,
} from "./question";

const typed = (question: string): QuestionEvent => ({ type: "changed", question });
const run = (...events: QuestionEvent[]): QuestionState =>
  events.reduce(questionReducer, initialQuestionState);
/** Types, asks and lets the answer arrive. */
const answered = (question: string): QuestionEvent[] => [
  typed(question),
  { type: "asked" },
  { type: "answered", question },
];

describe("asking", () => {
  it.each([
    ["nothing typed", ""],
    ["only spaces", "   "],
    ["only a tab and a line break", "\t\n"],
  ])("with %s there is nothing to ask", (_, question) => {
    const state = run(typed(question));
    expect(canAsk(state)).toBe(false);
    expect(questionReducer(state, { type: "asked" })).toBe(state);
  });

  it("shows the response at once, waiting, and cannot ask twice meanwhile", () => {
    const asking = run(typed("what did I read?"), { type: "asked" });
    expect(asking).toMatchObject({ asking: true, answerShown: true, answer: null });
    expect(canAsk(asking)).toBe(false);
    expect(questionReducer(asking, { type: "asked" })).toBe(asking);
  });

  it("quotes the question exactly as typed, two leading spaces included, and keeps it", () => {
    const state = run(...answered("  what did I read?"));
    expect(state).toMatchObject({
      asking: false,
      answerShown: true,
      question: "  what did I read?",
    });
    expect(state.answer).toBe(
      'This is a placeholder response to your question: "  what did I read?"\n\n' +
        "Once the LLM backend is connected, this will show actual answers based on your memories.",
    );
  });

  it("asking again replaces the answer, waiting anew", () => {
    const first = run(...answered("first"), typed("second"));
    const again = questionReducer(first, { type: "asked" });
    expect(again).toMatchObject({ asking: true, answerShown: true });
    const second = questionReducer(again, { type: "answered", question: "second" });
    expect(second.answer).toContain('"second"');
    expect(second.answer).not.toContain('"first"');
  });
});

describe("editing after an answer", () => {
  it.each<[string, string[], boolean]>([
    ["deleting one letter keeps the answer", ["abc", "ab"], true],
    ["deleting down to one letter keeps it", ["abc", "ab", "a"], true],
    ["emptying the box brings the lists back", ["abc", "ab", "a", ""], false],
    ["clearing it all at once does too", ["abc", ""], false],
    ["leaving only spaces does too", ["  abc", "  "], false],
  ])("%s", (_, edits, shown) => {
    const state = run(...answered("abc"), ...edits.map(typed));
    expect(state.answerShown).toBe(shown);
    expect(state.answer === null).toBe(!shown);
  });

  it("typing anew after emptying shows the lists until the next question", () => {
    const state = run(...answered("abc"), typed(""), typed("n"));
    expect(state).toMatchObject({ answerShown: false, answer: null, question: "n" });
  });
});

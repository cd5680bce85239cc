import { afterEach, describe, expect, it, vi } from "vitest";
import { placeholderResponder } from "./responder";
import { submissionMessages, settle } from "./conversation";

afterEach(() => {
  vi.useRealTimers();
});

describe("the placeholder responder", () => {
  it("acknowledges the text in double quotes after 1200 ms", async () => {
    vi.useFakeTimers();
    let reply: string | undefined;
    void placeholderResponder("abc").then((text) => (reply = text));
    await vi.advanceTimersByTimeAsync(1199);
    expect(reply).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(reply).toBe('Got it. I\'ll remember: "abc".');
  });
});

describe("the conversation", () => {
  it("adds a user message and a pending assistant message with distinct ids of one time", () => {
    const [user, assistant] = submissionMessages("abc", 1700000000123);
    expect(user).toEqual({ id: "user-1700000000123", role: "user", content: "abc" });
    expect(assistant).toEqual({
      id: "assistant-1700000000123",
      role: "assistant",
      content: "Waiting for response\u2026",
      status: "pending",
    });
  });

  it("settles only the message with the given id", () => {
    const first = submissionMessages("a", 1);
    const second = submissionMessages("b", 2);
    const settled = settle([...first, ...second], "assistant-2", "reply");
    expect(settled[1]).toBe(first[1]);
    expect(settled[3]).toEqual({ ...second[1], content: "reply", status: "done" });
  });
});

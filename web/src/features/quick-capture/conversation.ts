export interface ChatMessage {
  id: string;
  role: "user" | "assistant";
  content: string;
  /** Assistant messages only. */
  status?: "pending" | "done";
}

export const waitingText = "Waiting for response…";
export const failureText = "Something went wrong. Please try again.";

/**
 * The two messages one submission adds: the user's text and the assistant's placeholder that
 * its reply replaces. Both ids carry the same time; their prefixes keep them apart.
 */
export function submissionMessages(text: string, now: number): [ChatMessage, ChatMessage] {
  return [
    { id: `user-${now}`, role: "user", content: text },
    { id: `assistant-${now}`, role: "assistant", content: waitingText, status: "pending" },
  ];
}

/** The conversation with the message `id` settled to `content`. */
export function settle(messages: ChatMessage[], id: string, content: string): ChatMessage[] {
  return messages.map((message) =>
    message.id === id ? { ...message, content, status: "done" } : message,
  );
}

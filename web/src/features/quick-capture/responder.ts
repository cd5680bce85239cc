/** Answers one assistant submission; rejects when no answer can be had. */
export type Responder = (text: string) => Promise<string>;

export const placeholderDelayMs = 1200;

export function placeholderReply(text: string): string {
  return `Got it. I'll remember: "${text}".`;
}

/** Stands in for the assistant: nothing leaves the page, every message is acknowledged. */
export const placeholderResponder: Responder = (text) =>
  new Promise((resolve) => setTimeout(() => resolve(placeholderReply(text)), placeholderDelayMs));

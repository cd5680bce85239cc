import { useEffect, useRef } from "react";
import type { ChatMessage } from "./conversation";
import { ChatBubble } from "./ChatBubble";

export function ConversationPanel({ messages }: { messages: ChatMessage[] }) {
  const panel = useRef<HTMLDivElement>(null);

  // The newest exchange is the one the user is waiting on.
  useEffect(() => {
    const element = panel.current;
    if (element) element.scrollTop = element.scrollHeight;
  }, [messages]);

  return (
    <div
      ref={panel}
      role="log"
      aria-label="Conversation"
      className="flex min-h-0 flex-1 flex-col gap-2 overflow-y-auto pr-1"
    >
      {messages.length === 0 ? (
        <p className="px-1 text-[12px] text-slate-500 dark:text-white/50">
          Submit to see the conversation appear here.
        </p>
      ) : (
        messages.map((message) => <ChatBubble key={message.id} message={message} />)
      )}
    </div>
  );
}

import { LoaderCircle } from "lucide-react";
import type { ChatMessage } from "./conversation";

const looks = {
  user: "bg-primary/12 text-bubble-text dark:bg-primary/16 dark:text-bubble-text-dark",
  assistant: "bg-black/5 text-slate-900 dark:bg-white/5 dark:text-white/80",
} as const;

export function ChatBubble({ message }: { message: ChatMessage }) {
  return (
    <div
      data-role={message.role}
      className={`flex ${message.role === "user" ? "justify-end" : "justify-start"}`}
    >
      <div
        className={`max-w-[82%] rounded-lg px-3 py-2 text-[14px] leading-[1.375] break-words whitespace-pre-wrap ${looks[message.role]}`}
      >
        {message.content}
        {message.status === "pending" && (
          <LoaderCircle
            aria-hidden
            size={12}
            className="ml-2 inline-block animate-spin align-[-1px] text-slate-500 dark:text-white/60"
          />
        )}
      </div>
    </div>
  );
}

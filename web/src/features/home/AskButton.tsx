import { MessageCircle } from "lucide-react";
import { Spinner } from "../../components/ui/Spinner";

export function AskButton({ enabled, asking }: { enabled: boolean; asking: boolean }) {
  return (
    <button
      type="submit"
      aria-label="Ask"
      title="Ask"
      disabled={!enabled}
      className={`flex shrink-0 items-center justify-center rounded-full p-2 transition-all duration-200 ${
        enabled
          ? "cursor-pointer bg-primary text-primary-foreground hover:bg-primary/90"
          : "cursor-not-allowed bg-muted-foreground/20 text-muted-foreground"
      }`}
    >
      {asking ? <Spinner size="small" /> : <MessageCircle size={16} aria-hidden />}
    </button>
  );
}

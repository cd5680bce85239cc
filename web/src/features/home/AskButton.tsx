import { MessageCircle } from "lucide-react";
import { Button } from "../../components/ui/Button";
import { Spinner } from "../../components/ui/Spinner";

/** Submits the question box's form; it stays quiet until there is something to ask. */
export function AskButton({ enabled, asking }: { enabled: boolean; asking: boolean }) {
  return (
    <Button
      type="submit"
      variant="primary"
      size="pill"
      aria-label="Ask"
      title="Ask"
      disabled={!enabled}
      className="transition-all duration-200"
    >
      {asking ? <Spinner size="small" /> : <MessageCircle size={16} aria-hidden />}
    </Button>
  );
}

import { LoaderCircle } from "lucide-react";
import { focusRing } from "../../components/ui/focus-ring";
import { cx } from "../../lib/cx";

export function DetailLoading() {
  return (
    <div role="status" className="flex flex-col items-center justify-center gap-4 py-20">
      <LoaderCircle size={32} className="animate-spin text-primary" aria-hidden />
      <p className="text-sm text-muted-foreground">Loading details...</p>
    </div>
  );
}

/** A failed load; "Try again" starts the whole page afresh, as the host page expects. */
export function DetailError({ message }: { message: string }) {
  return (
    <div role="alert" className="flex flex-col items-center justify-center gap-2 py-20">
      <p className="text-sm text-destructive">{message}</p>
      <button
        type="button"
        onClick={() => window.location.reload()}
        className={cx(
          "rounded-sm text-xs text-muted-foreground transition-colors hover:text-foreground",
          focusRing,
        )}
      >
        Try again
      </button>
    </div>
  );
}

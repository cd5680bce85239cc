import { RotateCw, Unplug } from "lucide-react";
import { Button } from "../../components/ui/Button";
import { Spinner } from "../../components/ui/Spinner";

export interface ServiceUnreachableProps {
  /** Where the service was looked for. */
  address: string;
  /** Asks again; the page shows its own wait while `retrying`. */
  onRetry: () => void;
  retrying?: boolean;
}

/**
 * In place of a page's content while no memory service answers: a stopped service is not an
 * empty history, so it never reads like one.
 */
export function ServiceUnreachable({
  address,
  onRetry,
  retrying = false,
}: ServiceUnreachableProps) {
  return (
    <div
      role="alert"
      className="flex flex-1 flex-col items-center justify-center gap-2 py-16 text-center text-muted-foreground"
    >
      <Unplug aria-hidden className="mb-2 h-12 w-12 opacity-50" />
      <p className="text-lg text-foreground">Can&apos;t reach the memory service</p>
      <p className="text-sm text-muted-foreground/80">
        Nothing answers at <span className="font-mono">{address}</span>. Start the service, then try
        again.
      </p>
      <Button variant="accent" size="md" className="mt-3" onClick={onRetry} disabled={retrying}>
        {retrying ? <Spinner size="small" /> : <RotateCw aria-hidden className="h-4 w-4" />}
        Retry
      </Button>
    </div>
  );
}

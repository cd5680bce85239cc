import { ChevronDown, CircleAlert, Inbox } from "lucide-react";
import { Button } from "../../components/ui/Button";
import { Spinner } from "../../components/ui/Spinner";
import { revealText } from "./card-list-model";

export function LoadingMemories() {
  return (
    <div className="flex flex-1 flex-col items-center justify-center text-muted-foreground">
      <Spinner size="large" />
      <p className="mt-4 text-sm">Loading memories...</p>
    </div>
  );
}

export function NoMemories() {
  return (
    <div className="flex flex-1 flex-col items-center justify-center text-center text-muted-foreground">
      <Inbox aria-hidden className="mb-4 h-12 w-12 opacity-50" />
      <p className="mb-1 text-lg">No memories yet</p>
      <p className="text-sm text-muted-foreground/70">
        Search for memories or click a priority to see related memories here
      </p>
    </div>
  );
}

export function NoHighQualityMatches({
  lowCount,
  onReveal,
}: {
  lowCount: number;
  onReveal: () => void;
}) {
  return (
    <div className="flex flex-col items-center py-12 text-center">
      <p className="mb-3 text-sm text-muted-foreground">No high-quality matches found</p>
      {lowCount > 0 && <RevealButton lowCount={lowCount} onReveal={onReveal} alert />}
    </div>
  );
}

export function RevealButton({
  lowCount,
  onReveal,
  alert = false,
}: {
  lowCount: number;
  onReveal: () => void;
  /** The empty state's form: an alert glyph before the text instead of a chevron after it. */
  alert?: boolean;
}) {
  return (
    <Button
      variant="ghost"
      size="md"
      onClick={onReveal}
      className="border border-transparent enabled:hover:border-border"
    >
      {alert && <CircleAlert aria-hidden className="h-4 w-4" />}
      {revealText(lowCount)}
      {!alert && <ChevronDown aria-hidden className="h-4 w-4" />}
    </Button>
  );
}

export function LessRelevantDivider() {
  return (
    <div role="separator" className="flex items-center gap-3 px-2 py-4">
      <span className="h-px flex-1 bg-border" />
      <span className="text-xs text-muted-foreground">Less relevant matches below</span>
      <span className="h-px flex-1 bg-border" />
    </div>
  );
}

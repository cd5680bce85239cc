import { X } from "lucide-react";
import { Button } from "../../components/ui/Button";

export interface FilterChipProps {
  label: string;
  onRemove: () => void;
}

/** The active priority filter on the search bar, with its remove button. */
export function FilterChip({ label, onRemove }: FilterChipProps) {
  return (
    <span className="inline-flex items-center gap-1.5 rounded-full border border-border py-1 pr-1.5 pl-3 text-xs text-foreground">
      {label}
      <Button
        variant="ghost"
        size="none"
        aria-label="Remove filter"
        onClick={onRemove}
        className="rounded-full p-0.5"
      >
        <X aria-hidden className="h-3 w-3" />
      </Button>
    </span>
  );
}

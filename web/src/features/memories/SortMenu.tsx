import { ChevronDown } from "lucide-react";
import { sortLabel, sortModes, type SortMode } from "./card-order";
import { focusRing } from "./focus-ring";

export interface SortMenuProps {
  mode: SortMode;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onChoose: (mode: SortMode) => void;
}

/** The card list's sort control and its menu. */
export function SortMenu({ mode, open, onOpenChange, onChoose }: SortMenuProps) {
  return (
    <div className="relative">
      <button
        type="button"
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => onOpenChange(!open)}
        className={`flex items-center gap-1 rounded-sm px-2 py-1 text-xs text-muted-foreground transition-colors hover:bg-muted/50 hover:text-foreground ${focusRing}`}
      >
        {sortLabel(mode)}
        <ChevronDown
          aria-hidden
          className={`h-3 w-3 transition-transform ${open ? "rotate-180" : ""}`}
        />
      </button>
      {open && (
        <>
          <div aria-hidden className="fixed inset-0 z-40" onMouseDown={() => onOpenChange(false)} />
          <div
            role="menu"
            className="absolute top-full right-0 z-50 mt-1 min-w-35 rounded-md border border-border bg-card py-1 shadow-menu"
          >
            {sortModes.map((entry) => (
              <button
                key={entry.mode}
                type="button"
                role="menuitemradio"
                aria-checked={entry.mode === mode}
                onClick={() => onChoose(entry.mode)}
                className={`block w-full px-3 py-1.5 text-left text-xs transition-colors ${focusRing} ${
                  entry.mode === mode
                    ? "bg-muted text-foreground"
                    : "text-muted-foreground hover:bg-muted/50 hover:text-foreground"
                }`}
              >
                {entry.label}
              </button>
            ))}
          </div>
        </>
      )}
    </div>
  );
}

import { Settings } from "lucide-react";
import { useCallback, useRef, useState } from "react";
import { useOutsidePress } from "../../lib/hooks/useOutsidePress";
import { headerButtonStyle } from "./header-button";

export function SettingsPopover() {
  const [open, setOpen] = useState(false);
  const container = useRef<HTMLDivElement>(null);
  const close = useCallback(() => setOpen(false), []);
  useOutsidePress(container, open, close);

  return (
    <div ref={container} className="relative">
      <button
        type="button"
        aria-label="Settings"
        aria-expanded={open}
        onClick={() => setOpen((shown) => !shown)}
        className={headerButtonStyle}
      >
        <Settings className="h-4 w-4" />
      </button>
      {open && (
        <div
          role="dialog"
          aria-label="Settings"
          className="absolute top-10 right-0 z-50 w-64 rounded-md border border-border bg-card p-4 shadow-popover"
        >
          <h2 className="mb-3 text-sm font-medium text-foreground">Settings</h2>
          <p className="text-xs text-muted-foreground">Settings options will appear here</p>
        </div>
      )}
    </div>
  );
}

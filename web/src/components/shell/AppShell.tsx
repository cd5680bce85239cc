import { Bookmark } from "lucide-react";
import { NavEntries } from "./NavEntries";
import { RecorderProvider } from "./settings/recorder-context";
import { RecordingIndicator } from "./settings/RecordingIndicator";
import { SettingsPopover } from "./settings/SettingsPopover";
import { ThemeToggle } from "./ThemeToggle";

/** The header: logo and navigation on the left, recording dot, theme and settings on the right. */
export function AppShell() {
  return (
    <RecorderProvider>
      <header className="shrink-0 px-8 pb-4">
        <div className="mx-auto flex max-w-page items-center justify-between">
          <div className="flex items-center gap-3">
            <Bookmark aria-hidden className="h-6 w-6 fill-foreground text-foreground" />
            <NavEntries />
          </div>
          <div className="flex items-center gap-3">
            <RecordingIndicator />
            <ThemeToggle />
            <SettingsPopover />
          </div>
        </div>
      </header>
    </RecorderProvider>
  );
}

import { Bookmark } from "lucide-react";
import { NavEntries } from "./NavEntries";
import { RecorderContext } from "./settings/recorder-context";
import { RecordingIndicator } from "./settings/RecordingIndicator";
import { SettingsPopover } from "./settings/SettingsPopover";
import { useRecorder } from "./settings/use-recorder";
import { ThemeToggle } from "./ThemeToggle";

/** The header: logo and navigation on the left, recording dot, theme and settings on the right. */
export function AppShell() {
  const recorder = useRecorder();
  return (
    <RecorderContext.Provider value={recorder}>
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
    </RecorderContext.Provider>
  );
}

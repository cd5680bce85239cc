import { Settings } from "lucide-react";
import { Button } from "../../ui/Button";
import { Popover } from "../../ui/Popover";
import { ForgetSection } from "./ForgetSection";
import { RecorderSection } from "./RecorderSection";
import { ShortcutSection } from "./ShortcutSection";

/**
 * The gear and its panel, which hangs 40 px below the button's top with the right edges
 * aligned. A press anywhere outside closes it and still does what it does there (a press on
 * the navigation also navigates). Its sections mount when it opens, so each reads fresh.
 */
export function SettingsPopover() {
  return (
    <Popover
      label="Settings"
      dismiss="outside-press"
      placement={{ align: "end", offset: 12 }}
      className="w-64 p-4 shadow-popover"
      trigger={
        <Button variant="muted" size="icon" aria-label="Settings">
          <Settings className="h-4 w-4" />
        </Button>
      }
    >
      <h2 className="mb-3 text-sm font-medium text-foreground">Settings</h2>
      <div className="flex flex-col gap-3">
        <ShortcutSection />
        <RecorderSection />
        <ForgetSection />
      </div>
    </Popover>
  );
}

import { useId, useState, type KeyboardEvent } from "react";
import { Button } from "../../ui/Button";
import { desktopShortcutText, recordedPress } from "./shortcut-text";
import { defaultShortcut, useShortcutSetting } from "./use-shortcut-setting";
import { SettingsSection } from "./SettingsSection";

/**
 * The quick-capture shortcut: shown as the desktop writes it, changed by pressing the new one.
 * A refused combination is named under the field in the host's words, and the one before it
 * stays bound.
 */
export function ShortcutSection() {
  const setting = useShortcutSetting();
  const [recording, setRecording] = useState(false);
  const hintId = useId();

  const onRecordingKey = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (!recording) return;
    // Tab still walks on (and the blur calls the change off).
    if (event.key === "Tab" && !event.altKey && !event.ctrlKey && !event.metaKey) return;
    event.preventDefault();
    // Escape here ends the recording, not the settings panel.
    event.stopPropagation();
    const press = recordedPress(event);
    if (press.kind === "incomplete") return;
    setRecording(false);
    if (press.kind === "combination") void setting.save(press.text);
  };

  const shown = setting.shortcut === undefined ? "…" : desktopShortcutText(setting.shortcut);
  const status = setting.status;
  return (
    <SettingsSection title="Quick-capture shortcut">
      <kbd
        aria-live="polite"
        data-shortcut
        className="block truncate rounded-sm border border-border bg-muted/40 px-2 py-1 font-mono text-xs text-foreground"
      >
        {recording ? "Press the new shortcut…" : shown}
      </kbd>
      <div className="mt-1.5 flex justify-end gap-1">
        <Button
          size="xs"
          variant="accent"
          aria-describedby={recording ? hintId : undefined}
          disabled={setting.saving}
          onClick={() => setRecording(!recording)}
          onKeyDown={onRecordingKey}
          onBlur={() => setRecording(false)}
        >
          {recording ? "Cancel" : "Change"}
        </Button>
        <Button
          size="xs"
          disabled={setting.saving || setting.shortcut === defaultShortcut}
          onClick={() => void setting.save(defaultShortcut)}
        >
          Reset
        </Button>
      </div>
      {recording && (
        <p id={hintId} className="mt-1.5 text-xs text-muted-foreground">
          Hold Super, Ctrl or Alt and press a key. Escape cancels.
        </p>
      )}
      {setting.error && (
        <p role="alert" className="mt-1.5 text-xs text-destructive">
          {setting.error}
        </p>
      )}
      {status?.desktop_decides && (
        <p className="mt-1.5 text-xs text-muted-foreground">
          Your desktop decides this shortcut: it may ask you to confirm it or to choose another.
          {status.trigger && <> Bound as {status.trigger}.</>}
        </p>
      )}
      {!status?.desktop_decides && status?.state === "failed" && !setting.error && (
        <p role="alert" className="mt-1.5 text-xs text-destructive">
          Not active: {status.error}
        </p>
      )}
    </SettingsSection>
  );
}

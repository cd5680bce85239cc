import { useEffect, useState } from "react";
import { Button } from "../../ui/Button";
import { useRecorderContext } from "./recorder-context";
import { SettingsSection } from "./SettingsSection";
import { unreachableText } from "./use-recorder";

function momentsText(count: number): string {
  return count === 1 ? "1 moment today" : `${count} moments today`;
}

/** Whether the service records the screen, and the switch that pauses it. */
export function RecorderSection() {
  const recorder = useRecorderContext();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const refresh = recorder?.refresh;
  // Opening the settings is a reason to look again.
  useEffect(() => refresh?.(), [refresh]);

  const view = recorder?.view;
  if (!recorder || !view || view.kind === "none" || view.kind === "unknown") return null;
  if (view.kind === "unreachable") {
    return (
      <SettingsSection title="Recorder">
        <p className="text-xs text-muted-foreground">{unreachableText}</p>
      </SettingsSection>
    );
  }
  const { status } = view;
  const recording = status.state === "recording";
  const toggle = async () => {
    setBusy(true);
    setError(await recorder.switchTo(recording ? "paused" : "recording"));
    setBusy(false);
  };
  return (
    <SettingsSection title="Recorder">
      <div className="flex items-center gap-2">
        <span
          aria-hidden
          className={
            recording
              ? "h-2 w-2 rounded-full bg-destructive"
              : "h-2 w-2 rounded-full bg-muted-foreground/40"
          }
        />
        <span className="text-xs font-medium text-foreground" data-recorder-state>
          {recording ? "Recording" : "Paused"}
        </span>
        <span className="flex-1 text-xs text-muted-foreground">
          {typeof status.today === "number" && momentsText(status.today)}
        </span>
        <Button size="xs" variant="accent" disabled={busy} onClick={() => void toggle()}>
          {recording ? "Pause" : "Resume"}
        </Button>
      </div>
      {status.reason && <p className="mt-1.5 text-xs text-muted-foreground">{status.reason}</p>}
      {error && (
        <p role="alert" className="mt-1.5 text-xs text-destructive">
          {error}
        </p>
      )}
    </SettingsSection>
  );
}

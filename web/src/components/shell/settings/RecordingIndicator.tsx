import { useRecorderContext } from "./recorder-context";

/** A red dot in the header while the service records the screen. */
export function RecordingIndicator() {
  const recorder = useRecorderContext();
  if (recorder?.view.kind !== "present" || recorder.view.status.state !== "recording") return null;
  return (
    <span
      role="status"
      title="Recording"
      className="flex items-center gap-1.5 text-xs text-muted-foreground"
    >
      <span aria-hidden className="h-2 w-2 animate-pulse rounded-full bg-destructive" />
      <span className="sr-only">Recording</span>
    </span>
  );
}

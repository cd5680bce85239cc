import { useState } from "react";
import { memoryApi, memoryControl, type ControlAnswer, type Forgotten } from "../../../client";
import { announceForgotten } from "../../../lib/data";
import { Button } from "../../ui/Button";
import { ConfirmDialog } from "../../ui/ConfirmDialog";
import { forgetSpans, forgetText, type ForgetSpan } from "./forget-spans";
import { useRecorderContext } from "./recorder-context";
import { SettingsSection } from "./SettingsSection";
import { unreachableText } from "./use-recorder";

/** What a service that took the forgetting says it did; a count it did not give is not made up. */
function forgottenText(answer: Partial<Forgotten> | null | undefined): string {
  const deleted: unknown = answer?.deleted;
  if (typeof deleted !== "number" || !Number.isInteger(deleted) || deleted < 0) return "Forgotten.";
  return deleted === 1 ? "Forgot 1 moment." : `Forgot ${deleted} moments.`;
}

function failureText(answer: Exclude<ControlAnswer<Forgotten>, { kind: "answer" }>): string {
  switch (answer.kind) {
    // A span has no "already gone": a 404 is a service without the forgetting route at all.
    case "absent":
      return "This memory service can't forget moments";
    case "unreachable":
      return unreachableText;
    default:
      return answer.message;
  }
}

interface Asking {
  span: ForgetSpan;
  start: Date;
  count?: number;
  busy: boolean;
  error: string | null;
}

/** "Forget the last 15 minutes / hour / today", each asked once more before anything goes. */
export function ForgetSection() {
  const recorder = useRecorderContext();
  const [asking, setAsking] = useState<Asking | null>(null);
  const [done, setDone] = useState<string | null>(null);

  if (recorder?.view.kind === "unreachable") {
    return (
      <SettingsSection title="Forget">
        <p className="text-xs text-muted-foreground">{unreachableText}</p>
      </SettingsSection>
    );
  }

  const ask = (span: ForgetSpan) => {
    const start = span.start(new Date());
    setDone(null);
    setAsking({ span, start, busy: false, error: null });
    // The count makes the question concrete; without it the dialog still says what goes.
    memoryApi
      .getSnapshotsByRange({
        start_date: start.toISOString(),
        end_date: new Date().toISOString(),
        k: 1,
        include_stats: true,
      })
      .then(
        (list) => {
          const count = list.stats?.total_snapshots;
          if (typeof count === "number")
            setAsking((now) => (now?.span === span ? { ...now, count } : now));
        },
        () => {},
      );
  };

  const confirm = async (now: Asking) => {
    setAsking({ ...now, busy: true, error: null });
    // Up to the moment of confirming, and a little past it for a capture being stored.
    const end = new Date(Date.now() + 1_000);
    const answer = await memoryControl.forgetBetween(now.start, end);
    if (answer.kind === "answer") {
      announceForgotten({ kind: "between", start: now.start, end });
      recorder?.refresh();
      setAsking(null);
      setDone(forgottenText(answer.value));
      return;
    }
    setAsking({ ...now, busy: false, error: `Nothing was forgotten: ${failureText(answer)}` });
  };

  return (
    <SettingsSection title="Forget">
      <div className="flex flex-col items-start gap-1">
        {forgetSpans.map((span) => (
          <Button key={span.label} size="xs" variant="destructive" onClick={() => ask(span)}>
            {span.label}
          </Button>
        ))}
      </div>
      {done && (
        <p role="status" className="mt-1.5 text-xs text-muted-foreground">
          {done}
        </p>
      )}
      {asking && (
        <ConfirmDialog
          title={asking.span.question}
          confirmLabel="Forget"
          busy={asking.busy}
          error={asking.error}
          onCancel={() => setAsking(null)}
          onConfirm={() => void confirm(asking)}
        >
          {forgetText(asking.span.since(asking.start), asking.count)}
        </ConfirmDialog>
      )}
    </SettingsSection>
  );
}

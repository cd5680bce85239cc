import { Trash2 } from "lucide-react";
import { useState } from "react";
import { memoryControl, type SearchResult, type SnapshotDetail } from "../../client";
import { Button } from "../../components/ui/Button";
import { ConfirmDialog } from "../../components/ui/ConfirmDialog";
import { announceForgotten } from "../../lib/data";
import { text } from "./record-fields";

const unreachable = "Memory service not reachable";

/**
 * "Delete this memory": this one moment, its screenshot and its place in search; the other
 * moments of its episode stay. A moment the service no longer has counts as gone.
 */
export function DeleteMemory({ record }: { record: SnapshotDetail | SearchResult }) {
  const [asking, setAsking] = useState(false);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const snapshotId = text(record.snapshot_id);
  if (!snapshotId) return null;

  const confirm = async () => {
    setBusy(true);
    setError(null);
    const answer = await memoryControl.forgetSnapshot(snapshotId);
    setBusy(false);
    if (answer.kind === "answer" || answer.kind === "absent") {
      setAsking(false);
      announceForgotten({ kind: "snapshot", snapshotId });
      return;
    }
    setError(
      `Nothing was deleted: ${answer.kind === "unreachable" ? unreachable : answer.message}`,
    );
  };

  const title = text(record.title);
  return (
    <>
      <Button
        size="xs"
        variant="destructive"
        onClick={() => {
          setError(null);
          setAsking(true);
        }}
      >
        <Trash2 size={12} aria-hidden />
        Delete this memory
      </Button>
      {asking && (
        <ConfirmDialog
          title="Delete this memory?"
          confirmLabel="Delete"
          busy={busy}
          error={error}
          onCancel={() => setAsking(false)}
          onConfirm={() => void confirm()}
        >
          {title ? `“${title}”` : "This moment"} goes from your memories, with its screenshot and
          its place in search; the other moments of its episode stay. This cannot be undone.
        </ConfirmDialog>
      )}
    </>
  );
}

import { Clock } from "lucide-react";
import { detailDate } from "./format";
import { text } from "./record-fields";
import type { SearchResult, SnapshotDetail } from "../../client";

/** Title and capture time; drawn in every state, loading and error included. */
export function DetailHeading({ record }: { record: SnapshotDetail | SearchResult }) {
  const timestamp = text(record.timestamp);
  const date = timestamp ? detailDate(timestamp) : null;
  return (
    <header className="mb-6">
      <h2 className="line-clamp-2 text-xl font-semibold text-foreground">
        {text(record.title) ?? "Memory Detail"}
      </h2>
      {date && (
        <p className="mt-1 flex items-center gap-1.5 text-xs text-muted-foreground">
          <Clock size={12} aria-hidden />
          <time dateTime={timestamp}>{date}</time>
        </p>
      )}
    </header>
  );
}

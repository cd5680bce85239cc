import { Clock } from "lucide-react";
import { detailDate } from "./format";
import { text } from "./record-fields";
import type { ReactNode, Ref } from "react";
import type { SearchResult, SnapshotDetail } from "../../client";

interface DetailHeadingProps {
  record: SnapshotDetail | SearchResult;
  /** The title takes the focus (never by Tab) when the control that had it goes away. */
  titleRef?: Ref<HTMLHeadingElement>;
  /** Controls drawn at the heading's right (the delete button). */
  actions?: ReactNode;
}

/** Title and capture time; drawn in every state, loading and error included. */
export function DetailHeading({ record, titleRef, actions }: DetailHeadingProps) {
  const timestamp = text(record.timestamp);
  const date = timestamp ? detailDate(timestamp) : null;
  return (
    <header className="mb-6 flex items-start gap-4">
      <div className="min-w-0 flex-1">
        <h2
          ref={titleRef}
          tabIndex={-1}
          className="line-clamp-2 text-xl font-semibold wrap-break-word text-foreground outline-none"
        >
          {text(record.title) ?? "Memory Detail"}
        </h2>
        {date && (
          <p className="mt-1 flex items-center gap-1.5 text-xs text-muted-foreground">
            <Clock size={12} aria-hidden />
            <time dateTime={timestamp}>{date}</time>
          </p>
        )}
      </div>
      {actions}
    </header>
  );
}

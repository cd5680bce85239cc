import { formatDateTime } from "./model/items";
import type { TimeRange } from "./model/time-range";

interface TimelineHeaderProps {
  windowText: string;
  shownCount: number;
  itemCount: number;
  searchQuery: string;
  range: TimeRange;
}

/** The three lines over the track: what the window shows, the data's span, how to move. */
export function TimelineHeader({
  windowText,
  shownCount,
  itemCount,
  searchQuery,
  range,
}: TimelineHeaderProps) {
  return (
    <div className="text-center">
      <p className="mb-1 text-sm text-muted-foreground" data-testid="timeline-window">
        {`Window: ${windowText} • ${shownCount} of ${itemCount} snapshots`}
        {searchQuery !== "" && (
          <span className="text-muted-foreground/70">{` • Search: "${searchQuery}"`}</span>
        )}
      </p>
      <p className="mb-2 text-xs text-muted-foreground/60">
        {`Data range: ${formatDateTime(range.minTime)} - ${formatDateTime(range.maxTime)}`}
      </p>
      <p className="mb-8 text-xs text-muted-foreground/60">Scroll to zoom • Drag to pan</p>
    </div>
  );
}

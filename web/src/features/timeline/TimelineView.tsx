import type { Snapshot } from "../../client";
import { TimelineEmptyState } from "./TimelineEmptyState";
import { TimelineHeader } from "./TimelineHeader";
import { TimelineTrack } from "./TimelineTrack";
import type { FullTimelineRange } from "./model/pan-bounds";
import { useTimeline } from "./use-timeline";

export interface TimelineViewProps {
  snapshots: readonly Snapshot[];
  /** The text of the search that produced the list; empty when there was none. */
  searchQuery: string;
  /** "auto", or one of "hour", "day", "week", "month", "year". */
  startingWindow: string;
  /** The span of everything the service holds; it widens how far the window may move. */
  fullTimelineRange?: FullTimelineRange | null;
  /** A dot chosen by a click (a press that did not turn into a drag) or by Enter. */
  onSnapshotSelect?: (snapshot: Snapshot) => void;
}

/** Snapshots as dots on one zoomable, pannable time axis. */
export function TimelineView({
  snapshots,
  searchQuery,
  startingWindow,
  fullTimelineRange,
  onSnapshotSelect,
}: TimelineViewProps) {
  const timeline = useTimeline({ snapshots, startingWindow, fullTimelineRange, onSnapshotSelect });
  const { data, layout } = timeline;
  return (
    <div className="flex h-full min-h-[400px] flex-col" {...timeline.rootHandlers}>
      <div ref={timeline.wheelAreaRef} className="flex flex-1 items-center justify-center">
        <div className="w-full">
          {data && layout ? (
            <>
              <TimelineHeader
                windowText={layout.windowText}
                shownCount={layout.dots.length}
                itemCount={data.items.length}
                searchQuery={searchQuery}
                range={data.range}
              />
              <TimelineTrack
                layout={layout}
                card={timeline.card}
                focusIndex={timeline.focusIndex}
                dragging={timeline.dragging}
                trackRef={timeline.trackRef}
                handlers={timeline.trackHandlers}
              />
            </>
          ) : (
            <TimelineEmptyState searchQuery={searchQuery} />
          )}
        </div>
      </div>
    </div>
  );
}

import { useRef } from "react";
import { MemoryDetailView } from "../detail";
import { BreadcrumbNav, MemoryCardList, SearchBar, useDetailTrail } from "../memories";
import { PriorityBar } from "./PriorityBar";
import { TimelineView } from "./TimelineView";
import { useStoredHistory } from "./use-stored-history";
import { useTimelineSearch } from "./use-timeline-search";

/**
 * The four priorities over the timeline of the latest search, with the search bar docked at
 * the bottom. Choosing a dot opens its detail, and the trail walks on from there as on the
 * memories page.
 */
export function TimelinePage() {
  const region = useRef<HTMLDivElement>(null);
  const trail = useDetailTrail(region);
  const search = useTimelineSearch(trail.showResults);
  const fullTimelineRange = useStoredHistory();

  return (
    <div className="relative flex h-full flex-col overflow-hidden">
      <div
        ref={region}
        tabIndex={-1}
        className="h-full overflow-y-auto px-8 pb-32 outline-none"
        data-timeline-content
      >
        <div className="mx-auto flex min-h-full w-full max-w-page flex-col gap-6">
          <PriorityBar onPrioritySearch={search.searchPriority} />
          {trail.breadcrumbs.length > 0 && (
            <BreadcrumbNav items={trail.breadcrumbs} onNavigate={trail.navigate} />
          )}
          <div className="flex min-h-[400px] flex-1 flex-col">
            {/* Kept mounted while hidden, so the axis comes back zoomed and panned as it was. */}
            <div hidden={trail.view !== "results"} className="flex flex-1 flex-col">
              <TimelineView
                snapshots={search.snapshots}
                searchQuery={search.searchQuery}
                startingWindow="auto"
                fullTimelineRange={fullTimelineRange}
                onSnapshotSelect={trail.openResult}
              />
            </div>
            {trail.view === "detail" && trail.current && (
              <MemoryDetailView
                result={trail.current}
                onSimilarClick={trail.followSimilar}
                onViewAllSimilar={trail.openSimilarView}
              />
            )}
            {trail.view === "similar" && (
              <MemoryCardList
                memories={trail.similarCards}
                onMemoryClick={trail.followSimilarCard}
              />
            )}
          </div>
        </div>
      </div>
      {/* The fading band lets presses through to the timeline beneath it. */}
      <div className="pointer-events-none absolute inset-x-0 bottom-0 z-50">
        <div
          aria-hidden
          className="h-16 bg-linear-to-t from-background via-background/80 to-transparent"
        />
        <div className="pointer-events-auto bg-background px-8 pb-6">
          <div className="mx-auto max-w-page">
            <SearchBar
              isLoading={search.isLoading}
              onSearchStart={search.onSearchStart}
              onSearchResults={search.onSearchResults}
              activePriorityFilter={search.activePriorityFilter}
              onRemovePriorityFilter={search.onRemovePriorityFilter}
            />
          </div>
        </div>
      </div>
    </div>
  );
}

import { useRef } from "react";
import { clearOfBottomDock } from "../../components/ui/BottomDock";
import { cx } from "../../lib/cx";
import { BreadcrumbNav } from "../../views/breadcrumbs/BreadcrumbNav";
import { SearchDock } from "../../views/search/SearchDock";
import { ServiceUnreachable } from "../../views/service-unreachable/ServiceUnreachable";
import { useServiceReach } from "../../views/service-unreachable/use-service-reach";
import { TrailContent } from "../../views/trail/TrailContent";
import { useDetailTrail } from "../../views/trail/use-detail-trail";
import { PriorityBar } from "./PriorityBar";
import { TimelineView } from "./TimelineView";
import { useStoredHistory } from "./use-stored-history";
import { useTimelineSearch } from "./use-timeline-search";

/**
 * The four priorities over the timeline of the latest search, with the search bar docked at
 * the bottom. Choosing a dot opens its detail, and the trail walks on from there as on the
 * memories page; its home button brings the axis back zoomed and panned as it was.
 */
export function TimelinePage() {
  const region = useRef<HTMLDivElement>(null);
  const trail = useDetailTrail(region);
  const history = useStoredHistory();
  // No service: the newest search found none, or, before any search, the page's first question.
  const reach = useServiceReach(history.look);
  const search = useTimelineSearch(trail.showResults, reach.searchEnded);
  const { unreachable } = reach;

  return (
    <div className="relative flex h-full flex-col overflow-hidden">
      <div
        ref={region}
        tabIndex={-1}
        className={cx("h-full overflow-y-auto px-8 pb-32 outline-none", clearOfBottomDock)}
        data-timeline-content
      >
        <div className="mx-auto flex min-h-full w-full max-w-page flex-col gap-6">
          <PriorityBar onPrioritySearch={search.searchPriority} />
          {trail.breadcrumbs.length > 0 && (
            <BreadcrumbNav items={trail.breadcrumbs} onNavigate={trail.navigate} />
          )}
          <TrailContent trail={trail}>
            {unreachable && !search.isLoading ? (
              <ServiceUnreachable address={unreachable.address} onRetry={unreachable.retry} />
            ) : (
              <TimelineView
                snapshots={search.snapshots}
                searchQuery={search.searchQuery}
                startingWindow="auto"
                fullTimelineRange={history.range}
                onSnapshotSelect={trail.openResult}
              />
            )}
          </TrailContent>
        </div>
      </div>
      <SearchDock
        className="z-50"
        isLoading={search.isLoading}
        onSearchStart={search.onSearchStart}
        onSearchResults={search.onSearchResults}
        activePriorityFilter={search.activePriorityFilter}
        onRemovePriorityFilter={search.onRemovePriorityFilter}
      />
    </div>
  );
}

import { useEffect, useRef, useState } from "react";
import { clearOfBottomDock } from "../../components/ui/BottomDock";
import { cx } from "../../lib/cx";
import { memoryApi, type Snapshot } from "../../client";
import { isForgotten, useMemoryQuery, useOnForgotten } from "../../lib/data";
import { BreadcrumbNav } from "../../views/breadcrumbs/BreadcrumbNav";
import { MemoryCardList } from "../../views/card-list/MemoryCardList";
import type { SearchFailure } from "../../views/search/SearchBar";
import { SearchDock } from "../../views/search/SearchDock";
import { ServiceUnreachable } from "../../views/service-unreachable/ServiceUnreachable";
import { takeMomentToOpen } from "../../views/trail/moment-to-open";
import { TrailContent } from "../../views/trail/TrailContent";
import { useDetailTrail } from "../../views/trail/use-detail-trail";
import { useServiceReach } from "../../views/service-unreachable/use-service-reach";

/** Search memories, open one, walk on through similar ones and back along the trail. */
export function MemoriesPage() {
  const [results, setResults] = useState<Snapshot[]>([]);
  const [loading, setLoading] = useState(false);
  // No service, on arrival or at the newest search: shown as such, never as "No memories yet".
  // Before any search the page has nothing of its own to ask, so it looks with the cheapest
  // request there is.
  const firstLook = useMemoryQuery((signal) => memoryApi.healthCheck({ signal }), [], {
    failureLog: "Failed to reach the memory service:",
  });
  const reach = useServiceReach(firstLook);
  const region = useRef<HTMLDivElement>(null);
  const trail = useDetailTrail(region);
  // Arriving from a moment chosen elsewhere (home's "Jump Back In"): its detail, as if its card
  // had been pressed here, so the trail's home button leads to this page's search.
  const { openResult } = trail;
  useEffect(() => {
    const moment = takeMomentToOpen();
    if (moment) openResult(moment);
  }, [openResult]);

  useOnForgotten((forgotten) =>
    setResults((list) => list.filter((snapshot) => !isForgotten(snapshot, forgotten))),
  );

  const showResults = (snapshots: Snapshot[], query: string, failure?: SearchFailure) => {
    setResults(snapshots);
    setLoading(false);
    reach.searchEnded(query, failure);
    trail.showResults();
  };

  return (
    <div className="relative flex h-full flex-col overflow-hidden">
      {/* Names the page for assistive technology; the detail titles below it are level 2. */}
      <h1 className="sr-only">Memories</h1>
      <div
        ref={region}
        tabIndex={-1}
        className={cx("h-full overflow-y-auto px-8 pb-32 outline-none", clearOfBottomDock)}
        data-memories-content
      >
        <div className="mx-auto flex min-h-full w-full max-w-page flex-col gap-6 pt-6">
          {trail.breadcrumbs.length > 0 && (
            <BreadcrumbNav items={trail.breadcrumbs} onNavigate={trail.navigate} />
          )}
          <TrailContent trail={trail}>
            {reach.unreachable && !loading ? (
              <ServiceUnreachable
                address={reach.unreachable.address}
                onRetry={reach.unreachable.retry}
              />
            ) : (
              <MemoryCardList
                memories={results}
                isLoading={loading || reach.checking}
                onMemoryClick={trail.openResult}
              />
            )}
          </TrailContent>
        </div>
      </div>
      <SearchDock
        isLoading={loading}
        onSearchStart={() => setLoading(true)}
        onSearchResults={showResults}
      />
    </div>
  );
}

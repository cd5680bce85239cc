import { useEffect, useRef, useState } from "react";
import { clearOfBottomDock } from "../../components/ui/BottomDock";
import { cx } from "../../lib/cx";
import { isServiceUnreachable, type Snapshot } from "../../client";
import { isForgotten, useOnForgotten } from "../../lib/data";
import { BreadcrumbNav } from "../../views/breadcrumbs/BreadcrumbNav";
import { MemoryCardList } from "../../views/card-list/MemoryCardList";
import type { SearchFailure } from "../../views/search/SearchBar";
import { SearchDock } from "../../views/search/SearchDock";
import { ServiceUnreachable } from "../../views/service-unreachable/ServiceUnreachable";
import { takeMomentToOpen } from "../../views/trail/moment-to-open";
import { TrailContent } from "../../views/trail/TrailContent";
import { useDetailTrail } from "../../views/trail/use-detail-trail";

/** Search memories, open one, walk on through similar ones and back along the trail. */
export function MemoriesPage() {
  const [results, setResults] = useState<Snapshot[]>([]);
  const [loading, setLoading] = useState(false);
  // A search that found no service: shown as such, never as "No memories yet".
  const [unreachable, setUnreachable] = useState<{ address: string; retry: () => void } | null>(
    null,
  );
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

  const showResults = (snapshots: Snapshot[], _query: string, failure?: SearchFailure) => {
    setResults(snapshots);
    setLoading(false);
    setUnreachable(
      failure && isServiceUnreachable(failure.error)
        ? { address: failure.error.address, retry: failure.retry }
        : null,
    );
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
            {unreachable && !loading ? (
              <ServiceUnreachable address={unreachable.address} onRetry={unreachable.retry} />
            ) : (
              <MemoryCardList
                memories={results}
                isLoading={loading}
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

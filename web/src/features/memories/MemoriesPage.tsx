import { useRef, useState } from "react";
import type { Snapshot } from "../../client";
import { MemoryDetailView } from "../detail";
import { BreadcrumbNav } from "./BreadcrumbNav";
import { MemoryCardList } from "./MemoryCardList";
import { SearchBar } from "./SearchBar";
import { useDetailTrail } from "./use-detail-trail";

/** Search memories, open one, walk on through similar ones and back along the trail. */
export function MemoriesPage() {
  const [results, setResults] = useState<Snapshot[]>([]);
  const [loading, setLoading] = useState(false);
  const region = useRef<HTMLDivElement>(null);
  const trail = useDetailTrail(region);

  const showResults = (snapshots: Snapshot[]) => {
    setResults(snapshots);
    setLoading(false);
    trail.showResults();
  };

  return (
    <div className="relative flex h-full flex-col overflow-hidden">
      <div
        ref={region}
        tabIndex={-1}
        className="h-full overflow-y-auto px-8 pb-32 outline-none"
        data-memories-content
      >
        <div className="mx-auto flex min-h-full w-full max-w-page flex-col gap-6 pt-6">
          {trail.breadcrumbs.length > 0 && (
            <BreadcrumbNav items={trail.breadcrumbs} onNavigate={trail.navigate} />
          )}
          <div className="flex flex-1 flex-col">
            {/* Kept mounted while hidden, so the results come back exactly as they were left. */}
            <div hidden={trail.view !== "results"} className="flex flex-1 flex-col">
              <MemoryCardList
                memories={results}
                isLoading={loading}
                onMemoryClick={trail.openResult}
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
      {/* The fading band lets presses through to the content beneath it. */}
      <div className="pointer-events-none absolute inset-x-0 bottom-0">
        <div
          aria-hidden
          className="h-16 bg-linear-to-t from-background via-background/80 to-transparent"
        />
        <div className="pointer-events-auto bg-background px-8 pb-6">
          <div className="mx-auto max-w-page">
            <SearchBar
              isLoading={loading}
              onSearchStart={() => setLoading(true)}
              onSearchResults={showResults}
            />
          </div>
        </div>
      </div>
    </div>
  );
}

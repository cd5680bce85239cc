import type { ReactNode } from "react";
import { MemoryDetailView } from "../detail";
import { MemoryCardList } from "../card-list/MemoryCardList";
import type { DetailTrail } from "./use-detail-trail";

/**
 * The content region of a page that walks the detail trail: the page's own results view, or
 * the detail of the trail's last item, or the similar list. The results are kept mounted while
 * hidden, so they come back exactly as they were left.
 */
export function TrailContent({ trail, children }: { trail: DetailTrail; children: ReactNode }) {
  return (
    <div className="flex flex-1 flex-col">
      <div hidden={trail.view !== "results"} className="flex flex-1 flex-col">
        {children}
      </div>
      {trail.view === "detail" && trail.current && (
        <MemoryDetailView
          result={trail.current}
          onSimilarClick={trail.followSimilar}
          onEpisodeMomentClick={trail.followEpisodeMoment}
          onViewAllSimilar={trail.openSimilarView}
        />
      )}
      {trail.view === "similar" && (
        <MemoryCardList memories={trail.similarCards} onMemoryClick={trail.followSimilarCard} />
      )}
    </div>
  );
}

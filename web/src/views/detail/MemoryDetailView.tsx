import { useCallback, useLayoutEffect, useRef, useState } from "react";
import type { EpisodeSnapshot, SearchResult, SimilarItem } from "../../client";
import { DeleteMemory } from "./DeleteMemory";
import { DetailBlocks } from "./DetailBlocks";
import { DetailHeading } from "./DetailHeading";
import { DetailNotesSlot } from "./DetailNotesSlot";
import { DetailScreenshot } from "./DetailScreenshot";
import { DetailError, DetailLoading } from "./DetailStatus";
import { EpisodeSection } from "./EpisodeSection";
import { LeadPictureDrawn, useLeadPicture } from "./lead-picture";
import { text } from "./record-fields";
import { shownRecord, similarSourceTitle } from "./shown-record";
import { SimilarPanel } from "./SimilarPanel";
import { useDetailLoad } from "./use-detail-load";
import { ServiceUnreachable } from "../service-unreachable/ServiceUnreachable";

export interface MemoryDetailViewProps {
  /** The item to show, in the shape of a search hit. */
  result: SearchResult;
  onSimilarClick?: (item: SimilarItem) => void;
  /** Another moment of the item's episode was chosen on the strip. */
  onEpisodeMomentClick?: (moment: EpisodeSnapshot) => void;
  onViewAllSimilar?: (items: SimilarItem[], sourceTitle: string) => void;
}

/**
 * One memory in full. It never navigates: a chosen similar item or the wish to see them all
 * goes to the host page, which decides what shows next.
 */
export function MemoryDetailView({
  result,
  onSimilarClick,
  onEpisodeMomentClick,
  onViewAllSimilar,
}: MemoryDetailViewProps) {
  const [selectedSnapshotId, setSelectedSnapshotId] = useState<string | null>(null);
  const markLoaded = useCallback((item: SearchResult) => {
    const snapshotId = text(item.snapshot_id);
    if (snapshotId) setSelectedSnapshotId(snapshotId);
  }, []);
  const { data, loading, error, unreachable, retry } = useDetailLoad(result, markLoaded);

  // Following a tile replaces the body the tile sat in; the keyboard carries on from the title
  // rather than from the top of the document, from the drawing that replaced it on.
  const title = useRef<HTMLHeadingElement>(null);
  const followed = useRef(false);
  const followSimilar =
    onSimilarClick &&
    ((item: SimilarItem) => {
      followed.current = true;
      onSimilarClick(item);
    });
  useLayoutEffect(() => {
    if (!followed.current) return;
    followed.current = false;
    const focus = document.activeElement;
    if (!focus || focus === document.body) title.current?.focus();
  });

  const record = shownRecord(data, result);
  const similar = Array.isArray(data?.similar) ? data.similar : [];
  const viewAll = onViewAllSimilar && (() => onViewAllSimilar(similar, similarSourceTitle(record)));
  const lead = useLeadPicture(data?.imageUrl ?? null);

  return (
    <article className="animate-[fade-in_0.2s_ease]">
      <DetailHeading record={record} titleRef={title} actions={<DeleteMemory record={record} />} />
      {loading ? (
        <DetailLoading />
      ) : unreachable ? (
        <ServiceUnreachable address={unreachable.address} onRetry={retry} />
      ) : error ? (
        <DetailError message={error} />
      ) : (
        <LeadPictureDrawn value={lead.drawn}>
          <div className="grid grid-cols-1 gap-6 lg:grid-cols-3">
            <div className="min-w-0 lg:col-span-2">
              {data?.imageUrl && (
                <DetailScreenshot
                  src={data.imageUrl}
                  alt={text(record.title) ?? "Screenshot"}
                  onDrawn={lead.markDrawn}
                />
              )}
              <DetailBlocks record={record} />
              {data?.episode && (
                <EpisodeSection
                  episode={data.episode}
                  selectedSnapshotId={selectedSnapshotId}
                  onSelectSnapshot={(id) => {
                    const moments = data.episode?.snapshots;
                    const moment = (Array.isArray(moments) ? moments : []).find(
                      (snapshot) => text(snapshot.snapshot_id) === id,
                    );
                    // The shown moment itself only takes the highlight back.
                    if (moment && id !== text(result.snapshot_id) && onEpisodeMomentClick) {
                      followed.current = true;
                      onEpisodeMomentClick(moment);
                    } else {
                      setSelectedSnapshotId(id ?? null);
                    }
                  }}
                />
              )}
              <DetailNotesSlot item={result} />
            </div>
            <SimilarPanel similar={similar} onSimilarClick={followSimilar} onViewAll={viewAll} />
          </div>
        </LeadPictureDrawn>
      )}
    </article>
  );
}

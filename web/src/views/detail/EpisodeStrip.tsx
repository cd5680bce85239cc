import { ChevronLeft, ChevronRight, Film } from "lucide-react";
import { useRef } from "react";
import type { Episode, EpisodeSnapshot } from "../../client";
import { focusRing } from "../../components/ui/focus-ring";
import { Picture } from "../../components/ui/Picture";
import { clockTimeOf } from "./format";
import { text } from "./record-fields";
import { useAfterLeadPicture } from "./lead-picture";
import { useImageAddress } from "./use-image-address";
import { cx } from "../../lib/cx";

export interface EpisodeStripProps {
  episode: Episode;
  selectedSnapshotId?: string | null;
  onSelectSnapshot: (snapshotId: string | undefined) => void;
}

const scrollStep = 200;

/** The episode's snapshots in its order, as a scrolling row of thumbnails. */
export function EpisodeStrip({ episode, selectedSnapshotId, onSelectSnapshot }: EpisodeStripProps) {
  const row = useRef<HTMLDivElement>(null);
  const snapshots = Array.isArray(episode.snapshots) ? episode.snapshots : [];
  const scroll = (by: number) => row.current?.scrollBy?.({ left: by, behavior: "smooth" });

  return (
    <div className="relative">
      <div
        className="pointer-events-none absolute top-1/2 right-8 left-8 h-0.5 -translate-y-1/2 bg-border"
        aria-hidden
      />
      <div ref={row} className="scrollbar-hidden relative flex gap-3 overflow-x-auto px-8 py-2">
        {snapshots.map((snapshot, index) => (
          <Thumbnail
            key={text(snapshot.snapshot_id) ?? `#${index}`}
            snapshot={snapshot}
            position={index + 1}
            selected={
              selectedSnapshotId != null && text(snapshot.snapshot_id) === selectedSnapshotId
            }
            onSelect={() => onSelectSnapshot(text(snapshot.snapshot_id))}
          />
        ))}
      </div>
      <ScrollButton side="left" onClick={() => scroll(-scrollStep)} />
      <ScrollButton side="right" onClick={() => scroll(scrollStep)} />
    </div>
  );
}

interface ThumbnailProps {
  snapshot: EpisodeSnapshot;
  position: number;
  selected: boolean;
  onSelect: () => void;
}

function Thumbnail({ snapshot, position, selected, onSelect }: ThumbnailProps) {
  const image = useImageAddress(snapshot.image_path);
  const source = useAfterLeadPicture(image);
  const timestamp = text(snapshot.timestamp);
  const caption = (timestamp && clockTimeOf(timestamp)) || `#${position}`;
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={onSelect}
      className={cx(
        "w-24 shrink-0 overflow-hidden rounded-md border-2 text-left transition-colors",
        selected
          ? "border-primary ring-2 ring-primary/20"
          : "border-transparent hover:border-border",
        focusRing,
      )}
    >
      {image ? (
        <Picture
          src={source}
          decoding="async"
          alt={text(snapshot.title) ?? `Snapshot ${position}`}
          className="h-16 w-full"
        />
      ) : (
        <span className="flex h-16 items-center justify-center bg-muted" aria-hidden>
          <Film size={16} className="text-muted-foreground" />
        </span>
      )}
      <span className="block truncate bg-card p-1.5 text-[10px] leading-tight text-muted-foreground">
        {caption}
      </span>
    </button>
  );
}

function ScrollButton({ side, onClick }: { side: "left" | "right"; onClick: () => void }) {
  const Chevron = side === "left" ? ChevronLeft : ChevronRight;
  return (
    <button
      type="button"
      aria-label={side === "left" ? "Scroll episode left" : "Scroll episode right"}
      onClick={onClick}
      className={cx(
        "absolute top-1/2 z-10 -translate-y-1/2 rounded-full border bg-card/90 p-1 shadow-menu transition-colors hover:bg-muted",
        side === "left" ? "left-0" : "right-0",
        focusRing,
      )}
    >
      <Chevron size={16} className="text-muted-foreground" aria-hidden />
    </button>
  );
}

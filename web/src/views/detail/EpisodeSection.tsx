import { Film } from "lucide-react";
import type { Episode } from "../../client";
import { EpisodeStrip } from "./EpisodeStrip";

interface EpisodeSectionProps {
  episode: Episode;
  selectedSnapshotId: string | null;
  onSelectSnapshot: (snapshotId: string | undefined) => void;
}

/** The other moments of the item's episode; absent when the episode holds none. */
export function EpisodeSection({
  episode,
  selectedSnapshotId,
  onSelectSnapshot,
}: EpisodeSectionProps) {
  const count = Array.isArray(episode.snapshots) ? episode.snapshots.length : 0;
  if (count === 0) return null;
  return (
    <section className="mt-6 border-t pt-6">
      <h3 className="mb-4 flex items-center gap-2 text-sm font-medium text-foreground">
        <Film size={16} className="text-violet-500" aria-hidden />
        Episode Timeline
        <span className="text-xs font-normal text-muted-foreground">({count} snapshots)</span>
      </h3>
      <EpisodeStrip
        episode={episode}
        selectedSnapshotId={selectedSnapshotId}
        onSelectSnapshot={onSelectSnapshot}
      />
    </section>
  );
}

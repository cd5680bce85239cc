import type { Snapshot } from "../../client";
import { useAfterDrawn } from "../../lib/hooks/useAfterDrawn";
import { HomeSection } from "./HomeSection";
import { JumpBackInEntry } from "./JumpBackInEntry";
import { LoadingIndicator } from "./LoadingIndicator";

export interface JumpBackInProps {
  recent: readonly Snapshot[];
  loading: boolean;
  onOpen: (snapshot: Snapshot) => void;
}

export function JumpBackIn({ recent, loading, onOpen }: JumpBackInProps) {
  // The thumbnails are asked for once the entries are on screen: decoding the service's
  // screenshots holds the page's thread long enough to keep the whole list off the screen
  // until they are done. Their boxes hold the place meanwhile, so nothing moves.
  const picturesAsked = useAfterDrawn(!loading && recent.length > 0);
  return (
    <HomeSection title="Jump Back In">
      {loading ? (
        <LoadingIndicator />
      ) : recent.length === 0 ? (
        <p className="py-12 text-center text-muted-foreground">No recent memories found</p>
      ) : (
        <div className="flex flex-col gap-6">
          {recent.map((snapshot, index) => (
            <JumpBackInEntry
              key={`${snapshot.snapshot_id ?? ""}#${index}`}
              snapshot={snapshot}
              pictureAsked={picturesAsked}
              onOpen={() => onOpen(snapshot)}
            />
          ))}
        </div>
      )}
    </HomeSection>
  );
}

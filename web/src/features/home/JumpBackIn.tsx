import type { Snapshot } from "../../client";
import { HomeSection } from "./HomeSection";
import { JumpBackInEntry } from "./JumpBackInEntry";
import { LoadingIndicator } from "./LoadingIndicator";

export interface JumpBackInProps {
  recent: readonly Snapshot[];
  loading: boolean;
  onOpen: (snapshot: Snapshot) => void;
}

export function JumpBackIn({ recent, loading, onOpen }: JumpBackInProps) {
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
              onOpen={() => onOpen(snapshot)}
            />
          ))}
        </div>
      )}
    </HomeSection>
  );
}

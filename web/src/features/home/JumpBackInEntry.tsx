import type { Snapshot } from "../../client";
import { entryDate, entryTitle, thumbnailAlt } from "./entry-text";
import { Picture } from "../../components/ui/Picture";

export interface JumpBackInEntryProps {
  snapshot: Snapshot;
  /** False while the thumbnail is not to be fetched yet: its box shows empty meanwhile. */
  pictureAsked: boolean;
  onOpen: () => void;
}

export function JumpBackInEntry({ snapshot, pictureAsked, onOpen }: JumpBackInEntryProps) {
  return (
    <button
      type="button"
      onClick={onOpen}
      className="group block w-full cursor-pointer text-left outline-none"
    >
      {/* A button holds phrasing content only, so the row and its lines are spans. The row
          reaches past the column so that its text lines up with the heading. */}
      <span className="-mx-3 flex gap-4 rounded-md p-3 transition-colors duration-150 group-hover:bg-muted/30 group-focus-visible:outline-2 group-focus-visible:outline-ring">
        {snapshot.image_url && (
          <Picture
            src={pictureAsked ? snapshot.image_url : undefined}
            alt={thumbnailAlt(snapshot)}
            loading="lazy"
            draggable={false}
            className="h-24 w-32 shrink-0 rounded-md"
          />
        )}
        <span className="block min-w-0 flex-1 wrap-break-word">
          <time className="mb-1 block text-xs text-muted-foreground" dateTime={snapshot.timestamp}>
            {entryDate(snapshot.timestamp)}
          </time>
          <span className="mb-2 block font-medium transition-colors duration-150 group-hover:text-primary">
            {entryTitle(snapshot)}
          </span>
          {snapshot.summary && (
            <span className="line-clamp-2 text-sm text-muted-foreground">{snapshot.summary}</span>
          )}
        </span>
      </span>
    </button>
  );
}

import type { Snapshot } from "../../client";
import { entryDate, entryTitle, thumbnailAlt } from "./entry-text";
import { Thumbnail } from "./Thumbnail";

export function JumpBackInEntry({ snapshot, onOpen }: { snapshot: Snapshot; onOpen: () => void }) {
  return (
    <button
      type="button"
      onClick={onOpen}
      className="group block w-full cursor-pointer text-left outline-none"
    >
      {/* The row reaches past the column so that its text lines up with the heading. */}
      <div className="-mx-3 flex gap-4 rounded-md p-3 transition-colors duration-150 group-hover:bg-muted/30 group-focus-visible:outline-2 group-focus-visible:outline-ring">
        {snapshot.image_url && <Thumbnail src={snapshot.image_url} alt={thumbnailAlt(snapshot)} />}
        <div className="min-w-0 flex-1 wrap-break-word">
          <time className="mb-1 block text-xs text-muted-foreground" dateTime={snapshot.timestamp}>
            {entryDate(snapshot.timestamp)}
          </time>
          <h3 className="mb-2 font-medium transition-colors duration-150 group-hover:text-primary">
            {entryTitle(snapshot)}
          </h3>
          {snapshot.summary && (
            <p className="line-clamp-2 text-sm text-muted-foreground">{snapshot.summary}</p>
          )}
        </div>
      </div>
    </button>
  );
}

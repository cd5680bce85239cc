import { ChevronRight, Clock } from "lucide-react";
import type { Snapshot } from "../../client";
import {
  cardKind,
  cardSummary,
  fullDate,
  matchOf,
  parseTimestamp,
  relativeTime,
} from "./card-text";
import { focusRing } from "../../components/ui/focus-ring";
import { KindBadge } from "./KindBadge";
import { textOf } from "../../lib/text-of";

export interface MemoryCardProps {
  memory: Snapshot;
  onClick: (memory: Snapshot) => void;
}

/** One memory of the card list; pressing anywhere on it opens it. */
export function MemoryCard({ memory, onClick }: MemoryCardProps) {
  const summary = textOf(memory.summary);
  const match = matchOf(memory);
  return (
    <button
      type="button"
      data-memory-card
      onClick={() => onClick(memory)}
      className={`group block w-full cursor-pointer rounded-md border border-border/40 bg-muted/30 p-4 text-left transition-all hover:border-border hover:bg-muted/50 ${focusRing}`}
    >
      <span className="flex items-center gap-4">
        <span className="block min-w-0 flex-1 wrap-break-word">
          <span className="mb-2 flex items-center gap-2">
            <KindBadge kind={cardKind(memory)} />
            <CardTime timestamp={memory.timestamp} />
          </span>
          <span className="mb-1 line-clamp-2 text-sm font-medium text-foreground">
            {textOf(memory.title) || "Memory"}
          </span>
          {summary !== "" && (
            <span className="line-clamp-2 text-xs text-muted-foreground">
              {cardSummary(summary)}
            </span>
          )}
          {match && (
            <span className="mt-2 flex items-center gap-2">
              <span className="block h-1 w-16 overflow-hidden rounded-full bg-border">
                <span
                  data-match-fill
                  className="block h-full bg-primary/70"
                  style={{ width: `${match.fill * 100}%` }}
                />
              </span>
              <span className="text-xs text-muted-foreground/60">{match.percent}% match</span>
            </span>
          )}
        </span>
        <ChevronRight
          aria-hidden
          className="h-5 w-5 shrink-0 text-muted-foreground opacity-0 transition-opacity group-hover:opacity-100 group-focus-visible:opacity-100"
        />
      </span>
    </button>
  );
}

function CardTime({ timestamp }: { timestamp: unknown }) {
  const date = parseTimestamp(timestamp);
  return (
    <span className="flex min-w-0 items-center gap-1.5 text-xs text-muted-foreground">
      <Clock aria-hidden className="h-3 w-3 shrink-0" />
      {date ? (
        <>
          <span>{relativeTime(date, new Date())}</span>
          <span className="truncate text-muted-foreground/60">• {fullDate(date)}</span>
        </>
      ) : (
        <span>Unknown time</span>
      )}
    </span>
  );
}

import type { TimelineItem } from "./model/items";

/** Half the card's 256 px, less the 48 px beside the track: the card never leaves the column. */
const EDGE_PX = 128 - 48;

/**
 * The card over the bar: date, score, title and text of the dot within reach. It is centred on
 * the pointer, held inside the page's column near the ends of the track; its pointer stays on
 * the pointer's place.
 */
export function TimelineHoverCard({ item, cardX }: { item: TimelineItem; cardX: number }) {
  return (
    <>
      <div
        role="tooltip"
        className="pointer-events-none absolute bottom-[calc(100%+16px)] z-10 w-64 -translate-x-1/2 rounded-md border border-border bg-card p-4 shadow-popover"
        style={{ left: `clamp(${EDGE_PX}px, ${cardX}%, calc(100% - ${EDGE_PX}px))` }}
      >
        <div className="mb-1 flex items-center justify-between gap-2 text-xs text-muted-foreground">
          <span>{item.date}</span>
          <code className="text-primary">{`${(item.similarity * 100).toFixed(1)}%`}</code>
        </div>
        <p className="mb-1 text-sm font-medium text-foreground">{item.title}</p>
        <p className="text-xs text-muted-foreground">{item.description}</p>
      </div>
      <span
        aria-hidden
        className="pointer-events-none absolute bottom-[calc(100%+12px)] z-10 h-2 w-2 -translate-x-1/2 rotate-45 border-r border-b border-border bg-card"
        style={{ left: `${cardX}%` }}
      />
    </>
  );
}

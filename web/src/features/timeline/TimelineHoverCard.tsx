import type { TimelineItem } from "./model/items";

/** The card over the bar: date, score, title and text of the dot within reach. */
export function TimelineHoverCard({ item, cardX }: { item: TimelineItem; cardX: number }) {
  return (
    <div
      role="tooltip"
      className="pointer-events-none absolute bottom-[calc(100%+16px)] z-10 w-64 -translate-x-1/2 rounded-md border border-border bg-card p-4 shadow-popover"
      style={{ left: `${cardX}%` }}
    >
      <div className="mb-1 flex items-center justify-between gap-2 text-xs text-muted-foreground">
        <span>{item.date}</span>
        <code className="text-primary">{`${(item.similarity * 100).toFixed(1)}%`}</code>
      </div>
      <p className="mb-1 text-sm font-medium text-foreground">{item.title}</p>
      <p className="text-xs text-muted-foreground">{item.description}</p>
      <span
        aria-hidden
        className="absolute -bottom-[5px] left-1/2 h-2 w-2 -translate-x-1/2 rotate-45 border-r border-b border-border bg-card"
      />
    </div>
  );
}

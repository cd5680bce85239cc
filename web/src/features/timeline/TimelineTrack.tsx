import { useId, type KeyboardEvent, type MouseEvent, type RefObject } from "react";
import { cx } from "../../lib/cx";
import { TimelineHoverCard } from "./TimelineHoverCard";
import type { WindowLayout } from "./model/window-layout";
import type { HoverCardState } from "./use-timeline";

interface TimelineTrackProps {
  layout: WindowLayout;
  card: HoverCardState | null;
  focusIndex: number | null;
  dragging: boolean;
  trackRef: RefObject<HTMLDivElement | null>;
  handlers: {
    onMouseDown(event: MouseEvent): void;
    onMouseMove(event: MouseEvent): void;
    onMouseLeave(): void;
    onKeyDown(event: KeyboardEvent): void;
    onBlur(): void;
  };
}

/** The bar with its ticks and dots, the hover card over it and the label row under it. */
export function TimelineTrack({
  layout,
  card,
  focusIndex,
  dragging,
  trackRef,
  handlers,
}: TimelineTrackProps) {
  const dotId = useId();
  const focused = focusIndex === null ? undefined : layout.dots.find((d) => d.index === focusIndex);
  return (
    <div className="px-12">
      <div
        ref={trackRef}
        role="listbox"
        tabIndex={0}
        aria-label="Snapshots on the timeline"
        aria-description="Left and Right move between snapshots, Enter opens one, plus and minus zoom"
        aria-activedescendant={focused ? `${dotId}-${focused.index}` : undefined}
        className={`relative rounded-md py-16 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-ring ${dragging ? "cursor-grabbing" : "cursor-grab"}`}
        {...handlers}
      >
        <div className="relative h-1 rounded-full bg-border">
          {layout.ticks.map((tick) => (
            <span
              key={`${tick.type}-${tick.position}`}
              aria-hidden
              className={`absolute top-[calc(100%+4px)] w-px ${
                tick.type === "major" ? "h-3 bg-muted-foreground/40" : "h-1.5 bg-border"
              }`}
              style={{ left: `calc(${tick.position}% - 1px)` }}
            />
          ))}
          {layout.dots.map((dot) => {
            const highlighted = card?.item.index === dot.index;
            return (
              <span
                key={dot.index}
                id={`${dotId}-${dot.index}`}
                role="option"
                aria-selected={dot.index === focusIndex}
                aria-label={`${dot.title}, ${dot.date}`}
                className={cx(
                  // Size and opacity ease; the highlight and the focus ring come at once (WebKit
                  // leaves a transition of filter or box-shadow standing at its start).
                  "absolute top-1/2 -translate-x-1/2 -translate-y-1/2 rounded-full bg-primary transition-[width,height,opacity] duration-150",
                  // Raised over its neighbours, which may lie on top of it, but under the card.
                  highlighted && "z-[5] brightness-125",
                  dot.index === focusIndex &&
                    "z-[5] ring-2 ring-ring ring-offset-2 ring-offset-background",
                )}
                style={{
                  left: `${dot.displayPosition}%`,
                  width: dot.calculatedSize,
                  height: dot.calculatedSize,
                  opacity: dot.calculatedOpacity,
                }}
              />
            );
          })}
          {card && <TimelineHoverCard item={card.item} cardX={card.cardX} />}
        </div>
      </div>
      <div
        aria-hidden
        data-timeline-labels
        className="relative h-4 text-xs text-muted-foreground/60"
      >
        {layout.labels.map((label) => (
          <span
            key={`${label.position}-${label.label}`}
            className="absolute -translate-x-1/2 whitespace-nowrap"
            style={{ left: `${label.position}%` }}
          >
            {label.label}
          </span>
        ))}
      </div>
    </div>
  );
}

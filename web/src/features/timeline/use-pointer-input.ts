import { useCallback, useEffect, useMemo, useRef, type MouseEvent, type RefObject } from "react";
import type { Snapshot } from "../../client";
import { frameCoalescer } from "./model/frame-coalescer";
import { dotWithinReach, percentAcross } from "./model/hover";
import type { TimelineData, TimelineItem } from "./model/items";
import { timelineLog } from "./model/log";
import { dragPan, wheelZoom, type ViewPosition } from "./model/navigation";
import { panBounds, type FullTimelineRange } from "./model/pan-bounds";
import type { WindowLayout } from "./model/window-layout";

/** What the handlers read of the view as last drawn (or as just moved). */
export interface LatestTimeline {
  data: TimelineData | null;
  view: ViewPosition;
  layout: WindowLayout | null;
  dragging: boolean;
  fullTimelineRange: FullTimelineRange | null | undefined;
  onSnapshotSelect: ((snapshot: Snapshot) => void) | undefined;
}

/** The item whose card is shown, and where across the track the card is centred. */
export interface HoverCardState {
  item: TimelineItem;
  cardX: number;
}

interface PointerInputOptions {
  latest: RefObject<LatestTimeline>;
  moveView(next: ViewPosition): void;
  setHover(hover: HoverCardState | null): void;
  setDragging(dragging: boolean): void;
}

/** A press moving farther than this is a drag, not a choice of the dot under it. */
const CLICK_SLOP_PX = 4;

interface Press {
  x: number;
  y: number;
  /** The item whose card answered the press, if any. */
  item: TimelineItem | null;
  moved: boolean;
}

interface PendingInput {
  wheelDelta: number;
  wheelX: number | null;
  dragX: number | null;
  hoverX: number | null;
}
const NO_INPUT: PendingInput = { wheelDelta: 0, wheelX: null, dragX: null, hoverX: null };

/**
 * The wheel, the drag and the hover. Input is gathered as it comes and applied once per
 * animation frame; a press and release that did not turn into a drag chooses the dot whose
 * card answered it.
 */
export function usePointerInput({ latest, moveView, setHover, setDragging }: PointerInputOptions) {
  const trackRef = useRef<HTMLDivElement | null>(null);
  const wheelAreaRef = useRef<HTMLDivElement | null>(null);
  const dragX = useRef(0);
  const press = useRef<Press | null>(null);
  const pending = useRef<PendingInput>({ ...NO_INPUT });

  const frame = useMemo(
    () =>
      frameCoalescer(() => {
        const input = pending.current;
        pending.current = { ...NO_INPUT };
        const { data, view, layout, dragging, fullTimelineRange } = latest.current;
        const track = trackRef.current;
        if (!data || !track) return;
        const rect = track.getBoundingClientRect();
        const bounds = () => panBounds(data.range, fullTimelineRange);
        let next = view;
        if (input.wheelX !== null) {
          const wheelAt = percentAcross(input.wheelX, rect.left, rect.width);
          const limits = bounds();
          const step = wheelZoom(next, limits, wheelAt, input.wheelDelta);
          timelineLog.wheel(data.range, limits, next.zoom, step);
          next = step.view;
        }
        if (input.dragX !== null && dragging) {
          next = dragPan(next, bounds(), input.dragX - dragX.current, rect.width);
          dragX.current = input.dragX;
        }
        if (next !== view) moveView(next);
        if (input.hoverX !== null && !dragging && layout && layout.dots.length > 0) {
          const pointerAt = percentAcross(input.hoverX, rect.left, rect.width);
          const dot = dotWithinReach(layout.dots, pointerAt);
          setHover(dot ? { item: dot, cardX: pointerAt } : null);
        }
      }),
    [latest, moveView, setHover],
  );
  useEffect(() => () => frame.cancel(), [frame]);

  // The wheel's default action (scrolling the page) must be cancelled, which a passive
  // listener (React's own) cannot do.
  useEffect(() => {
    const area = wheelAreaRef.current;
    if (!area) return;
    const onWheel = (event: WheelEvent) => {
      event.preventDefault();
      if (!latest.current.data) return;
      pending.current.wheelDelta += event.deltaY;
      pending.current.wheelX = event.clientX;
      frame.schedule();
    };
    area.addEventListener("wheel", onWheel, { passive: false });
    return () => area.removeEventListener("wheel", onWheel);
  }, [latest, frame]);

  const endDrag = useCallback(() => {
    frame.flush();
    setDragging(false);
    latest.current.dragging = false;
  }, [latest, frame, setDragging]);

  const rootHandlers = {
    onMouseMove(event: MouseEvent) {
      if (!latest.current.dragging) return;
      const started = press.current;
      const distance = started
        ? Math.hypot(event.clientX - started.x, event.clientY - started.y)
        : 0;
      if (started && distance > CLICK_SLOP_PX) started.moved = true;
      pending.current.dragX = event.clientX;
      frame.schedule();
    },
    onMouseUp(event: MouseEvent) {
      if (!latest.current.dragging) return;
      endDrag();
      const released = press.current;
      press.current = null;
      if (released?.item && !released.moved) {
        latest.current.onSnapshotSelect?.(released.item.snapshot);
        return;
      }
      // The dots moved under a still pointer: its card is worked out again where it was let
      // go (on the next frame, once the moved dots are drawn), not left on a dot that went away.
      if (trackRef.current?.contains(event.target as Node)) {
        pending.current.hoverX = event.clientX;
        frame.schedule();
      } else {
        setHover(null);
      }
    },
    onMouseLeave() {
      if (!latest.current.dragging) return;
      press.current = null;
      endDrag();
    },
  };

  const trackHandlers = {
    onMouseDown(event: MouseEvent) {
      if (event.button !== 0) return;
      const track = trackRef.current;
      const dots = latest.current.layout?.dots ?? [];
      let item: TimelineItem | null = null;
      if (track && dots.length > 0) {
        const rect = track.getBoundingClientRect();
        item = dotWithinReach(dots, percentAcross(event.clientX, rect.left, rect.width));
      }
      press.current = { x: event.clientX, y: event.clientY, item, moved: false };
      dragX.current = event.clientX;
      pending.current.dragX = null;
      latest.current.dragging = true;
      setDragging(true);
    },
    onMouseMove(event: MouseEvent) {
      if (latest.current.dragging) return;
      pending.current.hoverX = event.clientX;
      frame.schedule();
    },
    onMouseLeave() {
      pending.current.hoverX = null;
      setHover(null);
    },
  };

  return { trackRef, wheelAreaRef, rootHandlers, trackHandlers };
}

import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type KeyboardEvent,
  type MouseEvent,
  type RefObject,
} from "react";
import type { Snapshot } from "../../client";
import { dotsInTimeOrder, steppedFocus } from "./model/dot-focus";
import { frameCoalescer } from "./model/frame-coalescer";
import { dotWithinReach, percentAcross } from "./model/hover";
import { timelineData, type TimelineData, type TimelineItem } from "./model/items";
import { timelineLog } from "./model/log";
import { dragPan, startingZoom, wheelZoom, type ViewPosition } from "./model/navigation";
import { panBounds, type FullTimelineRange } from "./model/pan-bounds";
import { similarityOrder } from "./model/shown-dots";
import { visibleDurationMs } from "./model/time-range";
import { windowLayout, type WindowLayout } from "./model/window-layout";

export interface TimelineInputs {
  snapshots: readonly Snapshot[] | null | undefined;
  startingWindow: string;
  fullTimelineRange?: FullTimelineRange | null;
  onSnapshotSelect?: ((snapshot: Snapshot) => void) | undefined;
}

/** The item whose card is shown, and where across the track the card is centred. */
export interface HoverCardState {
  item: TimelineItem;
  cardX: number;
}

/** A press moving farther than this is a drag, not a choice of the dot under it. */
const CLICK_SLOP_PX = 4;
/** One `+` or `-` zooms as much as half a wheel notch of 100. */
const KEY_ZOOM_DELTA = 50;
const NO_ORDER = new Int32Array(0);
const INITIAL_VIEW: ViewPosition = { zoom: 1, viewCenter: 50 };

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

/**
 * The timeline's state and input handling: the window (zoom and centre), the drag, the hover
 * card and the keyboard focus. Input is gathered as it comes and applied once per frame.
 */
export function useTimeline({
  snapshots,
  startingWindow,
  fullTimelineRange,
  onSnapshotSelect,
}: TimelineInputs) {
  const data = useMemo(() => timelineData(Array.isArray(snapshots) ? snapshots : []), [snapshots]);
  const order = useMemo(() => (data ? similarityOrder(data.items) : NO_ORDER), [data]);

  const [view, setView] = useState<ViewPosition>(INITIAL_VIEW);
  const [dragging, setDragging] = useState(false);
  const [hover, setHover] = useState<HoverCardState | null>(null);
  const [focusIndex, setFocusIndex] = useState<number | null>(null);

  // A new list with a time range restarts the view; an emptied one keeps the window as it was.
  const [shownData, setShownData] = useState<TimelineData | null>(null);
  if (shownData !== data) {
    setShownData(data);
    setHover(null);
    setFocusIndex(null);
    if (data) setView({ zoom: startingZoom(startingWindow, data.range), viewCenter: 50 });
  }

  const layout: WindowLayout | null = useMemo(
    () => (data ? windowLayout(data, order, view, Date.now()) : null),
    [data, order, view],
  );

  const trackRef = useRef<HTMLDivElement | null>(null);
  const wheelAreaRef = useRef<HTMLDivElement | null>(null);
  const latest = useRef({ data, view, layout, dragging, fullTimelineRange, onSnapshotSelect });
  useLayoutEffect(() => {
    latest.current = { data, view, layout, dragging, fullTimelineRange, onSnapshotSelect };
  });
  const dragX = useRef(0);
  const press = useRef<Press | null>(null);
  const pending = useRef<PendingInput>({ wheelDelta: 0, wheelX: null, dragX: null, hoverX: null });

  const moveView = useCallback((next: ViewPosition) => {
    latest.current.view = next;
    setView(next);
  }, []);

  const frame = useMemo(
    () =>
      frameCoalescer(() => {
        const input = pending.current;
        pending.current = { wheelDelta: 0, wheelX: null, dragX: null, hoverX: null };
        const { data, view, layout, dragging, fullTimelineRange } = latest.current;
        const track = trackRef.current;
        if (!data || !track) return;
        const rect = track.getBoundingClientRect();
        const bounds = () => panBounds(data.range, fullTimelineRange, Date.now());
        let next = view;
        if (input.wheelX !== null) {
          const c = percentAcross(input.wheelX, rect.left, rect.width);
          const limits = bounds();
          const step = wheelZoom(next, limits, c, input.wheelDelta);
          timelineLog.wheel(data.range, limits, next.zoom, step);
          next = step.view;
        }
        if (input.dragX !== null && dragging) {
          next = dragPan(next, bounds(), input.dragX - dragX.current, rect.width);
          dragX.current = input.dragX;
        }
        if (next !== view) moveView(next);
        if (input.hoverX !== null && !dragging && layout && layout.dots.length > 0) {
          const c = percentAcross(input.hoverX, rect.left, rect.width);
          const dot = dotWithinReach(layout.dots, c);
          setHover(dot ? { item: dot, cardX: c } : null);
        }
      }),
    [moveView],
  );
  useEffect(() => () => frame.cancel(), [frame]);

  useEffect(() => {
    if (!data) return;
    const zoom = startingZoom(startingWindow, data.range);
    timelineLog.startingZoom(zoom);
    timelineLog.restart(data.range, startingWindow, zoom);
    // Only a new list restarts the view; the starting window never changes on its own.
  }, [data]);

  useEffect(() => {
    if (!data || !layout) return;
    timelineLog.windowChange(
      view.zoom,
      layout.window,
      visibleDurationMs(data.range, layout.window.windowWidth),
    );
  }, [data, layout, view.zoom]);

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
  }, [frame]);

  const endDrag = useCallback(() => {
    frame.flush();
    setDragging(false);
    latest.current.dragging = false;
  }, [frame]);

  const rootHandlers = {
    onMouseMove(event: MouseEvent) {
      if (!latest.current.dragging) return;
      const started = press.current;
      if (
        started &&
        Math.hypot(event.clientX - started.x, event.clientY - started.y) > CLICK_SLOP_PX
      ) {
        started.moved = true;
      }
      pending.current.dragX = event.clientX;
      frame.schedule();
    },
    onMouseUp() {
      if (!latest.current.dragging) return;
      endDrag();
      const released = press.current;
      press.current = null;
      if (released?.item && !released.moved)
        latest.current.onSnapshotSelect?.(released.item.snapshot);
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
    onKeyDown(event: KeyboardEvent) {
      const { data, layout, view, fullTimelineRange, onSnapshotSelect } = latest.current;
      if (!data || !layout) return;
      const zoomBy = (delta: number) => {
        const bounds = panBounds(data.range, fullTimelineRange, Date.now());
        moveView(wheelZoom(view, bounds, 50, delta).view);
      };
      switch (event.key) {
        case "ArrowRight":
        case "ArrowLeft":
          setHover(null);
          setFocusIndex((current) =>
            steppedFocus(
              dotsInTimeOrder(layout.dots),
              current,
              event.key === "ArrowRight" ? 1 : -1,
            ),
          );
          break;
        case "Enter":
          if (focusIndex === null) return;
          onSnapshotSelect?.(data.items[focusIndex]!.snapshot);
          break;
        case "+":
        case "=":
          zoomBy(-KEY_ZOOM_DELTA);
          break;
        case "-":
        case "_":
          zoomBy(KEY_ZOOM_DELTA);
          break;
        case "Escape":
          if (focusIndex === null) return;
          setFocusIndex(null);
          break;
        default:
          return;
      }
      event.preventDefault();
    },
    onBlur() {
      setFocusIndex(null);
    },
  };

  // The pointer's card wins; otherwise the keyboard's focused dot shows its own, on the dot.
  const focusedDot =
    focusIndex === null ? undefined : layout?.dots.find((dot) => dot.index === focusIndex);
  const card: HoverCardState | null = dragging
    ? null
    : (hover ?? (focusedDot ? { item: focusedDot, cardX: focusedDot.displayPosition } : null));

  return {
    data,
    layout,
    dragging,
    card,
    focusIndex,
    trackRef: trackRef as RefObject<HTMLDivElement | null>,
    wheelAreaRef: wheelAreaRef as RefObject<HTMLDivElement | null>,
    rootHandlers,
    trackHandlers,
  };
}

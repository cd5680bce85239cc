import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type KeyboardEvent,
} from "react";
import type { Snapshot } from "../../client";
import { dotsInTimeOrder, steppedFocus } from "./model/dot-focus";
import { timelineData, type TimelineData } from "./model/items";
import { timelineLog } from "./model/log";
import { startingZoom, wheelZoom, type ViewPosition } from "./model/navigation";
import { panBounds, type FullTimelineRange } from "./model/pan-bounds";
import { similarityOrder } from "./model/shown-dots";
import { visibleDurationMs } from "./model/time-range";
import { windowLayout, type WindowLayout } from "./model/window-layout";
import { usePointerInput, type HoverCardState, type LatestTimeline } from "./use-pointer-input";

export type { HoverCardState } from "./use-pointer-input";

export interface TimelineInputs {
  snapshots: readonly Snapshot[] | null | undefined;
  startingWindow: string;
  fullTimelineRange?: FullTimelineRange | null;
  onSnapshotSelect?: ((snapshot: Snapshot) => void) | undefined;
}

/** One `+` or `-` zooms as much as half a wheel notch of 100. */
const KEY_ZOOM_DELTA = 50;
const NO_ORDER = new Int32Array(0);
const INITIAL_VIEW: ViewPosition = { zoom: 1, viewCenter: 50 };

/**
 * The timeline's state: the window (zoom and centre), the drag, the hover card and the
 * keyboard focus, with the pointer's input (`usePointerInput`) and the keyboard's.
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

  const latest = useRef<LatestTimeline>({
    data,
    view,
    layout,
    dragging,
    fullTimelineRange,
    onSnapshotSelect,
  });
  useLayoutEffect(() => {
    latest.current = { data, view, layout, dragging, fullTimelineRange, onSnapshotSelect };
  });
  const moveView = useCallback((next: ViewPosition) => {
    latest.current.view = next;
    setView(next);
  }, []);
  const pointer = usePointerInput({ latest, moveView, setHover, setDragging });

  // Only a new list restarts the view; the starting window never changes on its own, so the
  // restart reads the one of the latest render.
  const latestStartingWindow = useRef(startingWindow);
  useLayoutEffect(() => {
    latestStartingWindow.current = startingWindow;
  });
  useEffect(() => {
    if (!data) return;
    const zoom = startingZoom(latestStartingWindow.current, data.range);
    timelineLog.startingZoom(zoom);
    timelineLog.restart(data.range, latestStartingWindow.current, zoom);
  }, [data]);

  useEffect(() => {
    if (!data || !layout) return;
    timelineLog.windowChange(
      view.zoom,
      layout.window,
      visibleDurationMs(data.range, layout.window.windowWidth),
    );
  }, [data, layout, view.zoom]);

  const keyHandlers = {
    onKeyDown(event: KeyboardEvent) {
      const { data, layout, view, fullTimelineRange, onSnapshotSelect } = latest.current;
      if (!data || !layout) return;
      const zoomBy = (delta: number) => {
        const bounds = panBounds(data.range, fullTimelineRange);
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
        case "Enter": {
          // Only a dot on screen opens: one zoomed or panned out of view shows no focus.
          const focused = layout.dots.find((dot) => dot.index === focusIndex);
          if (!focused) return;
          onSnapshotSelect?.(focused.snapshot);
          break;
        }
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
    trackRef: pointer.trackRef,
    wheelAreaRef: pointer.wheelAreaRef,
    rootHandlers: pointer.rootHandlers,
    trackHandlers: { ...pointer.trackHandlers, ...keyHandlers },
  };
}

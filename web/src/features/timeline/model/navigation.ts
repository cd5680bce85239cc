import { AUTO_START_ZOOM, DAY_MS, HOUR_MS, MAX_ZOOM, WHEEL_RATE } from "./constants";
import { clampCenter, type PanBounds } from "./pan-bounds";
import { windowOf, type TimeRange } from "./time-range";

/** The zoom and centre of the window. */
export interface ViewPosition {
  zoom: number;
  viewCenter: number;
}

const NAMED_WINDOWS_MS: Readonly<Record<string, number>> = {
  hour: HOUR_MS,
  day: DAY_MS,
  week: 7 * DAY_MS,
  month: 30 * DAY_MS,
  year: 365 * DAY_MS,
};

/**
 * The zoom a new list starts with. "auto" shows every dot; a named window ("hour" … "year")
 * shows that much time, so "day" over a week of results starts at a seventh of it.
 */
export function startingZoom(startingWindow: string, range: TimeRange): number {
  const length = Object.hasOwn(NAMED_WINDOWS_MS, startingWindow)
    ? NAMED_WINDOWS_MS[startingWindow]
    : undefined;
  if (length === undefined) return AUTO_START_ZOOM;
  return Math.min(MAX_ZOOM, Math.max(range.duration / length, Number.MIN_VALUE));
}

export interface WheelStep {
  view: ViewPosition;
  fullWindowWidth: number;
  minZoom: number;
  newWindowWidth: number;
}

/**
 * One wheel turn of `deltaY` with the pointer `c` percent across the track. The instant under
 * the pointer stays under it, pulled very slightly toward the middle so that repeated turns at
 * the very edge still bring the edge into view.
 */
export function wheelZoom(
  view: ViewPosition,
  bounds: PanBounds,
  c: number,
  deltaY: number,
): WheelStep {
  const { windowStart, windowWidth } = windowOf(view.zoom, view.viewCenter);
  const anchor = windowStart + (c / 100) * windowWidth;
  const fullWindowWidth = bounds.maxPosition - bounds.minPosition;
  const minZoom = 100 / fullWindowWidth;
  const wanted = view.zoom * Math.exp(-WHEEL_RATE * deltaY);
  const newZoom = Math.min(MAX_ZOOM, Math.max(minZoom, wanted));
  const newWindowWidth = 100 / newZoom;
  const center = anchor + newWindowWidth * (0.5 - (0.99 * c + 0.5) / 100);
  return {
    view: { zoom: newZoom, viewCenter: clampCenter(center, newWindowWidth, bounds) },
    fullWindowWidth,
    minZoom,
    newWindowWidth,
  };
}

/** A drag of `deltaPx` over a track `trackWidthPx` wide: the dots follow the pointer. */
export function dragPan(
  view: ViewPosition,
  bounds: PanBounds,
  deltaPx: number,
  trackWidthPx: number,
): ViewPosition {
  if (!(trackWidthPx > 0)) return view;
  const { windowWidth } = windowOf(view.zoom, view.viewCenter);
  const shift = (deltaPx / trackWidthPx) * windowWidth;
  return { zoom: view.zoom, viewCenter: clampCenter(view.viewCenter - shift, windowWidth, bounds) };
}

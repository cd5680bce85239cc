import { baseSize } from "./dot-style";
import type { TimelineData } from "./items";
import { tickLabels, type TickLabel } from "./labels";
import type { ViewPosition } from "./navigation";
import { shownDots, type ShownDot } from "./shown-dots";
import { axisTicks, windowSpan, type Tick } from "./ticks";
import { windowOf, type TimelineWindow } from "./time-range";
import { windowText } from "./window-text";

/** Everything the track draws for one window. */
export interface WindowLayout {
  window: TimelineWindow;
  visibleMs: number;
  dots: ShownDot[];
  ticks: Tick[];
  labels: TickLabel[];
  windowText: string;
}

/** The work of one window change: shown dots, ticks, labels and the window text. */
export function windowLayout(
  data: TimelineData,
  order: Int32Array,
  view: ViewPosition,
  now: number,
): WindowLayout {
  const window = windowOf(view.zoom, view.viewCenter);
  const { visibleMs } = windowSpan(data.range, window);
  const base = baseSize(data.range, window.windowWidth, now);
  const ticks = axisTicks(data.range, window);
  return {
    window,
    visibleMs,
    dots: shownDots(data.items, order, window, base, view.zoom),
    ticks,
    labels: tickLabels(ticks, visibleMs),
    windowText: windowText(visibleMs),
  };
}

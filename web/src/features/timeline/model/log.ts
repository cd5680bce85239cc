import { DAY_MS, HOUR_MS } from "./constants";
import type { WheelStep } from "./navigation";
import type { PanBounds } from "./pan-bounds";
import type { TimeRange, TimelineWindow } from "./time-range";

// The timeline's debug traces in the console, each beginning with its pictograph.
export const timelineLog = {
  restart(range: TimeRange, startingWindow: string, zoom: number) {
    console.log(
      "🕰️ New time range:",
      range.duration,
      "ms,",
      range.duration / HOUR_MS,
      "hours; startingWindow:",
      startingWindow,
      "; zoom set to",
      zoom,
      "; viewCenter set to 50 (centered on data)",
    );
  },

  startingZoom(zoom: number) {
    console.log(
      "🎯 getOptimalZoom: setting zoom to",
      zoom,
      `(showing ${(100 / zoom).toFixed(1)}% of the data range)`,
    );
  },

  wheel(range: TimeRange, bounds: PanBounds, zoom: number, step: WheelStep) {
    console.log("🖱️ Wheel zoom:", {
      dataRange: { minTime: range.minTime, maxTime: range.maxTime, duration: range.duration },
      bounds,
      fullWindowWidth: step.fullWindowWidth,
      minZoom: step.minZoom,
      zoom,
      newZoom: step.view.zoom,
      newWindowWidth: step.newWindowWidth,
    });
  },

  windowChange(zoom: number, window: TimelineWindow, visibleDurationMs: number) {
    console.log("📐 Window:", {
      zoom,
      windowWidth: window.windowWidth,
      windowStart: window.windowStart,
      windowEnd: window.windowEnd,
      visibleDurationMs,
      visibleHours: visibleDurationMs / HOUR_MS,
      visibleDays: visibleDurationMs / DAY_MS,
    });
  },
};

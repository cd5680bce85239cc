/** The timeline's tuning values. */
export const TIMELINE_CONSTANTS = {
  BASE_SIZE: {
    /** px, the smallest base diameter of a dot. */
    MIN: 4,
    /** px, the largest base diameter. */
    MAX: 14,
  },
  SIMILARITY_BOOST: {
    /** px added to the base diameter at the highest relative score. */
    MAX_BOOST: 12,
    EXPONENT: 1.5,
  },
  OPACITY: {
    MIN: 0.25,
    MAX: 1,
    EXPONENT: 1.2,
  },
  OVERLAP: {
    /** Relative score difference above which an overlapping dot is left out. */
    SCORE_PROXIMITY_THRESHOLD: 0.15,
    /** Two dots overlap when their distance is below this share of their mean diameter. */
    OVERLAP_RATIO: 0.7,
    /** From this zoom on, no dot is left out for overlapping. */
    ALWAYS_SHOW_ZOOM_THRESHOLD: 20,
  },
} as const;

/** 2025-01-01T00:00:00Z: how far back the axis always reaches, and where dot sizes start. */
export const REFERENCE_START_MS = Date.UTC(2025, 0, 1);

/** Shows every dot with a little room on both sides. */
export const AUTO_START_ZOOM = 0.95;
export const MAX_ZOOM = 10_000;
export const MAX_SHOWN_DOTS = 50;
/** Percentage points of the track within which a dot answers the pointer. */
export const HOVER_REACH = 3;
/** The overlap test measures on this width whatever the real track's width. */
export const NOMINAL_TRACK_PX = 1000;
/** The zoom changes by e^(-WHEEL_RATE × the wheel's vertical delta). */
export const WHEEL_RATE = 0.01;

export const HOUR_MS = 3_600_000;
export const DAY_MS = 86_400_000;

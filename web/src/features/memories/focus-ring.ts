/** The visible keyboard focus of this feature's pressable views: a ring in `ring`. */
export const focusRing =
  "outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 focus-visible:ring-offset-background";

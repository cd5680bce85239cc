/** The keyboard focus mark of this feature's pressable views, as the shared button draws it. */
export const focusRing =
  "focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-ring";

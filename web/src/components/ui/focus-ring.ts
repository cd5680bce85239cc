/**
 * The keyboard focus mark of every pressable control: a 2-px outline in `ring`, 2 px clear of
 * the control, shown only when the focus came by keyboard.
 */
export const focusRing =
  "focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-ring";

/** The keyboard focus mark of every control in the detail view: a ring in `ring`, never on a mouse press. */
export const focusRing =
  "outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 focus-visible:ring-offset-background";

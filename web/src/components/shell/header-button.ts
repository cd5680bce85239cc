/** The quiet 16-px glyph buttons on the right of the header. */
export const headerButtonStyle =
  "rounded-sm p-1.5 text-muted-foreground transition-colors hover:bg-muted";

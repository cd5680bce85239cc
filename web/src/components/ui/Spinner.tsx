const sizes = {
  // Page-level waits: a quiet ring whose top quarter is drawn solid.
  large: "h-8 w-8 border-muted-foreground/30 border-t-muted-foreground",
  // Inside buttons: the button's text colour with the top quarter left open.
  small: "h-4 w-4 border-current border-t-transparent",
} as const;

export function Spinner({ size }: { size: keyof typeof sizes }) {
  return (
    <span
      role="status"
      aria-label="Loading"
      className={`inline-block animate-spin rounded-full border-2 ${sizes[size]}`}
    />
  );
}

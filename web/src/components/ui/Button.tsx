import type { ComponentPropsWithRef } from "react";
import { cx } from "../../lib/cx";
import { focusRing } from "./focus-ring";

/** The colours of a button; each variant's hover and disabled looks come with it. */
const variants = {
  // The accent action: send, ask. Disabled it turns quiet rather than faint.
  primary:
    "bg-primary text-primary-foreground enabled:hover:bg-primary/90 disabled:bg-muted-foreground/20 disabled:text-muted-foreground",
  // Quiet glyphs and text actions: header buttons, sort control, breadcrumbs, "View All".
  // `aria-pressed` gives the active look of a toolbar toggle.
  ghost:
    "text-muted-foreground enabled:hover:bg-muted/50 enabled:hover:text-foreground aria-pressed:bg-accent aria-pressed:text-foreground disabled:opacity-50",
  // Like ghost, with the stronger `muted` fill on hover (the header's glyph buttons).
  muted: "text-muted-foreground enabled:hover:bg-muted disabled:opacity-50",
  // A filled quiet action: "View Memories".
  accent: "bg-accent text-foreground enabled:hover:bg-accent/80 disabled:opacity-50",
  // Deleting: quiet until hovered.
  destructive:
    "text-muted-foreground enabled:hover:bg-destructive/10 enabled:hover:text-destructive disabled:opacity-50",
} as const;

/** The box of a button: insets, corners, text size. "none" leaves the box to `className`. */
const sizes = {
  xs: "gap-1 rounded-sm px-2 py-1 text-xs",
  sm: "gap-2 rounded-sm px-3 py-1.5 text-sm",
  md: "gap-2 rounded-md px-4 py-2.5 text-sm",
  // A 16-px glyph with 6 px around it.
  icon: "rounded-sm p-1.5",
  // Round: the send and ask buttons (8 px around a 16-px glyph), chips' remove buttons.
  pill: "rounded-full p-2",
  none: "",
} as const;

export type ButtonVariant = keyof typeof variants;
export type ButtonSize = keyof typeof sizes;

export type ButtonProps = ComponentPropsWithRef<"button"> & {
  variant?: ButtonVariant;
  size?: ButtonSize;
};

/**
 * The one button. A plain `type="button"` unless told otherwise, so it never submits a form by
 * accident; every other prop and the ref reach the element. `className` adds to the look (width,
 * transition time, layout) and should not restate what the variant and size set.
 */
export function Button({
  variant = "ghost",
  size = "sm",
  type = "button",
  className,
  ...props
}: ButtonProps) {
  return (
    <button
      type={type}
      className={cx(
        "inline-flex shrink-0 cursor-pointer items-center justify-center transition-colors disabled:cursor-not-allowed",
        focusRing,
        variants[variant],
        sizes[size],
        className,
      )}
      {...props}
    />
  );
}

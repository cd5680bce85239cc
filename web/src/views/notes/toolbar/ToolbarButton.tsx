import type { ReactNode } from "react";
import { Button, type ButtonProps } from "../../../components/ui/Button";
import { cx } from "../../../lib/cx";

export type ToolbarButtonProps = Omit<ButtonProps, "title" | "children"> & {
  title: string;
  /** Toggles show their state (the accent look); plain actions leave this out. */
  active?: boolean;
  children: ReactNode;
};

/** A 16-px glyph with 6 px around it; the accent look while its state is on. */
export function ToolbarButton({
  title,
  active,
  className,
  children,
  ...props
}: ToolbarButtonProps) {
  return (
    <Button
      variant="ghost"
      size="none"
      title={title}
      aria-label={title}
      aria-pressed={active}
      className={cx("rounded-md p-1.5 duration-150 [&_svg]:size-4", className)}
      {...props}
    >
      {children}
    </Button>
  );
}

export function ToolbarSeparator() {
  return <span aria-hidden className="mx-1 h-5 w-px shrink-0 bg-border" />;
}

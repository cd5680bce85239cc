import { ChevronDown } from "lucide-react";
import type { ReactNode } from "react";
import { Menu } from "../../../components/ui/Menu";
import type { Placement } from "../../../components/ui/Popover";
import { cx } from "../../../lib/cx";
import { ToolbarButton } from "./ToolbarButton";

/**
 * Panels hang on the screen, 4 px below their trigger, rather than inside the toolbar area,
 * which clips whatever grows out of it.
 */
export const panelPlacement: Placement = { strategy: "fixed", offset: 4 };

export interface MenuTriggerProps {
  title: string;
  active?: boolean;
  /** The trigger's glyph (and, for the block type, its label). */
  face: ReactNode;
  /** The block type trigger: 8 by 6 px around, 14-px text, 4-px gaps. */
  wide?: boolean;
}

/** A toolbar button with a down chevron after its face. */
export function MenuTrigger({ title, active, face, wide, ...wired }: MenuTriggerProps) {
  return (
    <ToolbarButton
      title={title}
      active={active}
      className={wide ? "gap-1 px-2 py-1.5 text-sm" : "gap-0.5"}
      {...wired}
    >
      {face}
      <ChevronDown aria-hidden className="size-3!" />
    </ToolbarButton>
  );
}

/** A toolbar trigger with a menu of entries (`MenuItem look="toolbar"`). */
export function ToolbarMenu({ children, ...trigger }: MenuTriggerProps & { children: ReactNode }) {
  return (
    <Menu label={trigger.title} trigger={<MenuTrigger {...trigger} />} placement={panelPlacement}>
      {children}
    </Menu>
  );
}

/** A round colour swatch of a panel; the "None" swatch passes no colour and shows a stripe. */
export function Swatch({
  name,
  color,
  onChoose,
}: {
  name: string;
  color: string | null;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      title={name}
      aria-label={name}
      onClick={onChoose}
      className={cx(
        "size-6 cursor-pointer rounded-full border border-border transition-transform hover:scale-110",
        "focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-ring",
      )}
      style={{ background: color ?? noneStripe }}
    />
  );
}

/** A panel's caption over its palette: 4 swatches a row. Choosing one closes the panel first. */
export function SwatchGrid<Value extends string | null>({
  caption,
  colors,
  gap,
  close,
  onChoose,
}: {
  caption: string;
  colors: readonly { name: string; value: Value }[];
  gap: "gap-1" | "gap-1.5";
  close: () => void;
  onChoose: (value: Value) => void;
}) {
  return (
    <>
      <p className="mb-2 text-xs text-muted-foreground">{caption}</p>
      <div className={cx("grid grid-cols-4", gap)}>
        {colors.map(({ name, value }) => (
          <Swatch
            key={name}
            name={name}
            color={value}
            onChoose={() => {
              close();
              onChoose(value);
            }}
          />
        ))}
      </div>
    </>
  );
}

// The palettes' own red, not a theme colour: it marks "no colour" the same in both themes.
const noneStripe =
  "linear-gradient(135deg, transparent 45%, #ef4444 45%, #ef4444 55%, transparent 55%)";

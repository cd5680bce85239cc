import { ChevronDown } from "lucide-react";
import type { ReactNode } from "react";
import { Menu } from "../../../components/ui/Menu";
import type { Placement } from "../../../components/ui/Popover";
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

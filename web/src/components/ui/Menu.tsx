import {
  createContext,
  useCallback,
  useContext,
  type ComponentPropsWithRef,
  type KeyboardEvent,
  type ReactNode,
} from "react";
import { cx } from "../../lib/cx";
import { Popover, type PopoverProps } from "./Popover";

const MenuClose = createContext<(() => void) | null>(null);

export type MenuProps = Omit<
  PopoverProps,
  "role" | "initialFocus" | "onPanelKeyDown" | "children"
> & { children: ReactNode };

const itemSelector = "[role^='menuitem']:not(:disabled)";

function items(panel: HTMLElement): HTMLElement[] {
  return Array.from(panel.querySelectorAll<HTMLElement>(itemSelector));
}

/** Opens on the chosen entry, so Enter right away keeps the current choice. */
function focusCurrent(panel: HTMLElement) {
  const all = items(panel);
  (all.find((item) => item.getAttribute("aria-checked") === "true") ?? all[0] ?? panel).focus({
    preventScroll: true,
  });
}

/** Up and down walk the entries (round the ends), Home and End jump; Tab walks them too. */
function onMenuKeyDown(event: KeyboardEvent<HTMLDivElement>) {
  const all = items(event.currentTarget);
  if (all.length === 0) return;
  const at = all.indexOf(document.activeElement as HTMLElement);
  const next = {
    ArrowDown: (at + 1) % all.length,
    ArrowUp: (at - 1 + all.length) % all.length,
    Home: 0,
    End: all.length - 1,
  }[event.key];
  if (next === undefined) return;
  event.preventDefault();
  all[next]!.focus();
}

/**
 * A popover of choices: the sort menu, the editor's toolbar menus. Choosing an entry closes it
 * and gives the focus back to the trigger.
 */
export function Menu({ children, className, ...props }: MenuProps) {
  return (
    <Popover
      {...props}
      role="menu"
      initialFocus={focusCurrent}
      onPanelKeyDown={onMenuKeyDown}
      className={cx("min-w-[140px] py-1 shadow-menu", className)}
    >
      {(close) => <MenuClose value={close}>{children}</MenuClose>}
    </Popover>
  );
}

const looks = {
  // Small text; the current entry on `muted` (the sort menu).
  list: {
    base: "px-3 py-1.5 text-xs",
    current: "bg-muted text-foreground",
    other:
      "text-muted-foreground hover:bg-muted/50 hover:text-foreground focus-visible:bg-muted/50",
  },
  // 14-px text with a 16-px glyph; the current entry on `accent` (the editor's menus).
  toolbar: {
    base: "gap-2 px-3 py-1.5 text-sm",
    current: "bg-accent text-foreground",
    other: "text-foreground hover:bg-muted focus-visible:bg-muted",
  },
} as const;

export type MenuItemProps = Omit<ComponentPropsWithRef<"button">, "onSelect"> & {
  /** Called when the entry is chosen (click, Enter or Space); the menu then closes. */
  onSelect?: () => void;
  /** Marks a choice among several: true on the current one, false on the others. */
  selected?: boolean;
  look?: keyof typeof looks;
};

export function MenuItem({
  onSelect,
  selected,
  look = "list",
  className,
  onClick,
  ...props
}: MenuItemProps) {
  const close = useContext(MenuClose);
  const style = looks[look];
  const choose = useCallback(
    (event: Parameters<NonNullable<typeof onClick>>[0]) => {
      onClick?.(event);
      if (event.defaultPrevented) return;
      onSelect?.();
      close?.();
    },
    [onClick, onSelect, close],
  );
  return (
    <button
      type="button"
      role={selected === undefined ? "menuitem" : "menuitemradio"}
      aria-checked={selected}
      onClick={choose}
      className={cx(
        "flex w-full cursor-pointer items-center text-left transition-colors disabled:cursor-not-allowed disabled:opacity-50",
        // The current entry shows where the keyboard is even with its own fill.
        "focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-ring/50",
        style.base,
        selected ? style.current : style.other,
        className,
      )}
      {...props}
    />
  );
}

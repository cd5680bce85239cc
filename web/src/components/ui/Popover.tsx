import {
  cloneElement,
  useCallback,
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type CSSProperties,
  type FocusEvent,
  type KeyboardEvent,
  type MouseEvent,
  type ReactElement,
  type ReactNode,
} from "react";
import { useOutsidePress } from "../../lib/hooks/useOutsidePress";
import { cx } from "../../lib/cx";
import { anchoredStyle, fixedStyle, type Placement } from "./popover-placement";

export type { Placement } from "./popover-placement";

/** What the popover adds to its trigger (a `Button`, usually). */
interface TriggerProps {
  onClick?: (event: MouseEvent<HTMLElement>) => void;
  "aria-expanded"?: boolean;
  "aria-haspopup"?: "dialog" | "menu";
  "aria-controls"?: string;
}

export interface PopoverProps {
  /**
   * The element that opens and shuts the panel, drawn in place; it gets the click and the
   * `aria-expanded` state. A function of the open state draws a trigger that shows it (a
   * chevron that turns over).
   */
  trigger: ReactElement<TriggerProps> | ((open: boolean) => ReactElement<TriggerProps>);
  /** The panel's content; a function of `close` for content that closes it. */
  children: ReactNode | ((close: () => void) => ReactNode);
  /** The panel's accessible name. */
  label: string;
  /** Give both to control the open state from outside; leave both out to let it keep its own. */
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  /**
   * How a press outside closes it. "layer" (default): a transparent layer over the whole
   * window takes the press, which does nothing else. "outside-press": a press anywhere outside
   * the trigger and the panel closes it and still does what it does there.
   */
  dismiss?: "layer" | "outside-press";
  placement?: Placement;
  /** The panel's own look: width, padding, shadow. It always has the card fill and border. */
  className?: string;
  /** Classes for the element that holds trigger and panel (`relative inline-flex`). */
  anchorClassName?: string;
  /** @internal How `Menu` makes the panel a menu. */
  role?: "dialog" | "menu";
  /** @internal Where the focus goes when the panel opens; the panel's first control by default. */
  initialFocus?: (panel: HTMLElement) => void;
  /** @internal Keys pressed inside the panel. */
  onPanelKeyDown?: (event: KeyboardEvent<HTMLDivElement>) => void;
}

const focusable =
  "button:not(:disabled), [href], input:not(:disabled), [tabindex]:not([tabindex='-1'])";

/**
 * A panel that hangs off its trigger. Escape closes it wherever the focus is and gives the
 * focus back to the trigger; so does a press on the closing layer. Tabbing out of it closes it
 * too, so a keyboard user never leaves a panel open behind them. The focus and Escape are the
 * panel's from the drawing that opens it (layout effects): a key pressed right after the one
 * that opened it already reaches the panel.
 */
export function Popover(props: PopoverProps) {
  const { dismiss = "layer", placement = {}, role = "dialog" } = props;
  const [ownOpen, setOwnOpen] = useState(false);
  const open = props.open ?? ownOpen;
  const anchor = useRef<HTMLDivElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const id = useId();

  const { onOpenChange } = props;
  const controlled = props.open !== undefined;
  const setOpen = useCallback(
    (next: boolean) => {
      if (!controlled) setOwnOpen(next);
      onOpenChange?.(next);
    },
    [controlled, onOpenChange],
  );
  const close = useCallback(
    (returnFocus = true) => {
      setOpen(false);
      if (returnFocus) (anchor.current?.firstElementChild as HTMLElement | null)?.focus();
    },
    [setOpen],
  );
  const closeQuietly = useCallback(() => close(false), [close]);

  useOutsidePress(anchor, open && dismiss === "outside-press", closeQuietly);
  useLayoutEffect(() => {
    if (!open) return;
    const onKeyDown = (event: globalThis.KeyboardEvent) => {
      if (event.key === "Escape") close();
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [open, close]);

  // Out of the flow from its first drawing: a panel drawn in place would stretch the anchor
  // before the anchor is measured, and the panel would open as far down as it is tall.
  const [fixedAt, setFixedAt] = useState<CSSProperties>({ position: "fixed" });
  const fixed = placement.strategy === "fixed";
  const { side, align, offset } = placement;
  useLayoutEffect(() => {
    if (!open || !fixed || !anchor.current) return;
    const viewport = { width: window.innerWidth, height: window.innerHeight };
    setFixedAt(
      fixedStyle(anchor.current.getBoundingClientRect(), { side, align, offset }, viewport),
    );
    // Measured once, when the panel opens: it stays where it was drawn.
  }, [open, fixed, side, align, offset]);

  const { initialFocus } = props;
  useLayoutEffect(() => {
    const element = panel.current;
    if (!open || !element) return;
    if (initialFocus) initialFocus(element);
    else (element.querySelector<HTMLElement>(focusable) ?? element).focus({ preventScroll: true });
  }, [open, initialFocus]);

  const onBlur = (event: FocusEvent) => {
    const to = event.relatedTarget as Node | null;
    if (open && to && !anchor.current?.contains(to)) close(false);
  };

  const trigger = typeof props.trigger === "function" ? props.trigger(open) : props.trigger;
  const onTriggerClick = trigger.props.onClick;
  const wiredTrigger = cloneElement(trigger, {
    "aria-expanded": open,
    "aria-haspopup": role,
    "aria-controls": open ? id : undefined,
    onClick: (event: MouseEvent<HTMLElement>) => {
      onTriggerClick?.(event);
      if (!event.defaultPrevented) setOpen(!open);
    },
  });

  const content = typeof props.children === "function" ? props.children(close) : props.children;
  return (
    <div ref={anchor} onBlur={onBlur} className={cx("relative inline-flex", props.anchorClassName)}>
      {wiredTrigger}
      {open && dismiss === "layer" && (
        <div
          aria-hidden
          data-closing-layer
          className="fixed inset-0 z-40"
          // Keeps the focus in the panel until the click closes it.
          onMouseDown={(event) => event.preventDefault()}
          onClick={() => close()}
        />
      )}
      {open && (
        <div
          ref={panel}
          id={id}
          role={role}
          aria-label={props.label}
          tabIndex={-1}
          onKeyDown={props.onPanelKeyDown}
          style={fixed ? fixedAt : anchoredStyle(placement)}
          className={cx(
            "z-50 rounded-md border border-border bg-card outline-none",
            props.className,
          )}
        >
          {content}
        </div>
      )}
    </div>
  );
}

import { ChevronDown } from "lucide-react";
import { Button } from "../../components/ui/Button";
import { Menu, MenuItem } from "../../components/ui/Menu";
import { cx } from "../../lib/cx";
import { sortLabel, sortModes, type SortMode } from "./card-order";

export interface SortMenuProps {
  mode: SortMode;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onChoose: (mode: SortMode) => void;
}

/** The card list's sort control: its label and a chevron that turns over while it is open. */
export function SortMenu({ mode, open, onOpenChange, onChoose }: SortMenuProps) {
  return (
    <Menu
      label="Sort memories"
      open={open}
      onOpenChange={onOpenChange}
      placement={{ side: "below", align: "end", offset: 4 }}
      trigger={(shown) => (
        <Button variant="ghost" size="xs">
          {sortLabel(mode)}
          <ChevronDown
            aria-hidden
            className={cx("h-3 w-3 transition-transform", shown && "rotate-180")}
          />
        </Button>
      )}
    >
      {sortModes.map((entry) => (
        <MenuItem
          key={entry.mode}
          selected={entry.mode === mode}
          onSelect={() => onChoose(entry.mode)}
        >
          {entry.label}
        </MenuItem>
      ))}
    </Menu>
  );
}

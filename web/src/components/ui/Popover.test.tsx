import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { Button } from "./Button";
import { Menu, MenuItem } from "./Menu";
import { Popover, type PopoverProps } from "./Popover";
import { fixedStyle } from "./popover-placement";

function Page(props: Partial<PopoverProps> & { onOutside?: () => void }) {
  return (
    <div>
      <Popover label="Settings" trigger={<Button>Open</Button>} {...props}>
        <p>Inside</p>
        <button type="button">Panel action</button>
      </Popover>
      <button type="button" onClick={props.onOutside}>
        Elsewhere
      </button>
    </div>
  );
}

const trigger = () => screen.getByRole("button", { name: "Open" });
const panel = () => screen.queryByRole("dialog", { name: "Settings" });

describe("Popover", () => {
  it("opens and shuts from its trigger and closes on Escape, giving the focus back", async () => {
    const user = userEvent.setup();
    render(<Page />);
    await user.click(trigger());
    expect(trigger()).toHaveAttribute("aria-expanded", "true");
    expect(screen.getByRole("button", { name: "Panel action" })).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(panel()).toBeNull();
    expect(trigger()).toHaveFocus();
    expect(trigger()).toHaveAttribute("aria-expanded", "false");
    await user.click(trigger());
    await user.click(trigger());
    expect(panel()).toBeNull();
  });

  it("with the closing layer: a press on it only closes", async () => {
    const user = userEvent.setup();
    render(<Page />);
    await user.click(trigger());
    await user.click(screen.getByText("Inside"));
    expect(panel()).not.toBeNull();
    const layer = document.querySelector("[data-closing-layer]")!;
    await user.click(layer);
    expect(panel()).toBeNull();
    expect(trigger()).toHaveFocus();
  });

  it("with outside presses: a press elsewhere closes it and still acts there", async () => {
    const user = userEvent.setup();
    const onOutside = vi.fn();
    render(<Page dismiss="outside-press" onOutside={onOutside} />);
    await user.click(trigger());
    expect(document.querySelector("[data-closing-layer]")).toBeNull();
    await user.click(screen.getByText("Inside"));
    expect(panel()).not.toBeNull();
    await user.click(screen.getByRole("button", { name: "Elsewhere" }));
    expect(panel()).toBeNull();
    expect(onOutside).toHaveBeenCalledOnce();
  });

  it("closes when the focus is tabbed out of it", async () => {
    const user = userEvent.setup();
    render(<Page dismiss="outside-press" />);
    await user.click(trigger());
    await user.tab();
    expect(panel()).toBeNull();
    expect(screen.getByRole("button", { name: "Elsewhere" })).toHaveFocus();
  });

  it("follows a controlled open state and reports the changes it wants", async () => {
    const user = userEvent.setup();
    const changes: boolean[] = [];
    function Controlled() {
      const [open, setOpen] = useState(true);
      return (
        <Page
          open={open}
          onOpenChange={(next) => {
            changes.push(next);
            setOpen(next);
          }}
        />
      );
    }
    render(<Controlled />);
    expect(panel()).not.toBeNull();
    await user.keyboard("{Escape}");
    await user.click(trigger());
    expect(changes).toEqual([false, true]);
    expect(panel()).not.toBeNull();
  });
});

describe("fixed placement", () => {
  const viewport = { width: 1000, height: 800 };
  const chip = new DOMRect(100, 50, 80, 30);
  it.each([
    [{}, { top: 84, left: 100 }],
    [{ offset: 8 }, { top: 88, left: 100 }],
    [{ side: "above", align: "end" } as const, { bottom: 754, right: 820 }],
  ])("%j puts the panel at %j", (placement, at) => {
    expect(fixedStyle(chip, placement, viewport)).toEqual({ position: "fixed", ...at });
  });

  it("puts the panel in the middle of the window when the anchor cannot be measured", () => {
    expect(fixedStyle(new DOMRect(0, 0, 0, 0), {}, viewport)).toMatchObject({
      top: "50%",
      left: "50%",
    });
  });
});

describe("Menu", () => {
  function SortMenu() {
    const [mode, setMode] = useState("Oldest");
    return (
      <Menu
        label="Sort by"
        trigger={(open) => <Button>{`Sort: ${mode}${open ? " ▲" : ""}`}</Button>}
      >
        {["Best match", "Newest", "Oldest"].map((label) => (
          <MenuItem key={label} selected={mode === label} onSelect={() => setMode(label)}>
            {label}
          </MenuItem>
        ))}
      </Menu>
    );
  }

  it("opens on the current entry, walks with the arrows round the ends, and chooses on Enter", async () => {
    const user = userEvent.setup();
    render(<SortMenu />);
    await user.click(screen.getByRole("button", { name: "Sort: Oldest" }));
    expect(screen.getByRole("button", { name: "Sort: Oldest ▲" })).toHaveAttribute(
      "aria-haspopup",
      "menu",
    );
    expect(screen.getByRole("menuitemradio", { name: "Oldest" })).toHaveFocus();
    await user.keyboard("{ArrowDown}");
    expect(screen.getByRole("menuitemradio", { name: "Best match" })).toHaveFocus();
    await user.keyboard("{ArrowUp}{ArrowUp}");
    expect(screen.getByRole("menuitemradio", { name: "Newest" })).toHaveFocus();
    await user.keyboard("{Enter}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(screen.getByRole("button", { name: "Sort: Newest" })).toHaveFocus();
  });

  it("chooses on Space and on a click too", async () => {
    const user = userEvent.setup();
    render(<SortMenu />);
    await user.click(screen.getByRole("button", { name: "Sort: Oldest" }));
    await user.keyboard("{Home} ");
    expect(screen.getByRole("button", { name: "Sort: Best match" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Sort: Best match" }));
    await user.click(screen.getByRole("menuitemradio", { name: "Oldest" }));
    expect(screen.getByRole("button", { name: "Sort: Oldest" })).toBeInTheDocument();
    expect(screen.queryByRole("menu")).toBeNull();
  });
});

import { act, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Snapshot } from "../../client";
import { MemoryCardList } from "./MemoryCardList";
import { installFakeIntersection, type FakeIntersection } from "./testing/fake-intersection";

const memory = (id: string, similarity?: number, timestamp?: string): Snapshot => ({
  snapshot_id: id,
  title: id,
  ...(similarity === undefined ? {} : { similarity }),
  ...(timestamp === undefined ? {} : { timestamp }),
});
const cardTitles = () =>
  screen
    .queryAllByRole("button")
    .filter((button) => button.hasAttribute("data-memory-card"))
    .map((card) => card.querySelector(".line-clamp-2")?.textContent);
const focusedCardTitle = () =>
  document.activeElement?.hasAttribute("data-memory-card")
    ? document.activeElement.querySelector(".line-clamp-2")?.textContent
    : undefined;

let view: FakeIntersection;
beforeEach(() => {
  view = installFakeIntersection();
});

describe("MemoryCardList", () => {
  const nine = Array.from({ length: 9 }, (_, i) => memory(`good ${i + 1}`, 0.9 - i * 0.01));
  const three = [memory("weak 1", 0.3), memory("weak 2", 0.2), memory("weak 3", 0.1)];

  it("offers the weak matches once the good ones are shown, with one divider", async () => {
    render(<MemoryCardList memories={[...three, ...nine]} onMemoryClick={() => {}} />);
    expect(screen.getByText("9 (+3 less relevant) memories")).toBeInTheDocument();
    expect(cardTitles()).toHaveLength(9);
    expect(screen.queryByRole("separator")).toBeNull();

    await userEvent.click(screen.getByRole("button", { name: "Show 3 less relevant matches" }));
    expect(cardTitles()).toEqual([...nine.map((m) => m.title), "weak 1"]);
    const items = screen.getAllByRole("listitem");
    expect(within(items[9]!).getByRole("separator")).toHaveTextContent(
      "Less relevant matches below",
    );
    expect(screen.queryByRole("button", { name: /less relevant match/ })).toBeNull();

    await act(async () => view.setInView(true));
    expect(cardTitles()).toHaveLength(12);
    expect(screen.getAllByRole("separator")).toHaveLength(1);
    expect(document.querySelector("[data-paging-marker]")).toBeNull();
  });

  it("keeps paging while the end of the list stays near the window", async () => {
    const many = Array.from({ length: 35 }, (_, i) => memory(`m${i}`, 0.5));
    render(<MemoryCardList memories={many} onMemoryClick={() => {}} />);
    expect(cardTitles()).toHaveLength(10);
    await act(async () => view.setInView(true));
    expect(cardTitles()).toHaveLength(35);
    expect(view.options[0]).toEqual({ rootMargin: "100px", threshold: 0.1 });
  });

  it("pages no further while the marker is out of view", async () => {
    const many = Array.from({ length: 25 }, (_, i) => memory(`m${i}`, 0.5));
    render(<MemoryCardList memories={many} onMemoryClick={() => {}} />);
    await act(async () => {});
    expect(cardTitles()).toHaveLength(10);
  });

  it("shows one weak match behind the empty state's reveal button", async () => {
    render(<MemoryCardList memories={[memory("weak", 0.2)]} onMemoryClick={() => {}} />);
    expect(screen.getByText("1 memory")).toBeInTheDocument();
    expect(screen.getByText("No high-quality matches found")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Show 1 less relevant match" }));
    expect(cardTitles()).toEqual(["weak"]);
  });

  it.each([
    ["after the good matches", [...nine, ...three], "weak 1"],
    ["in the empty state", [memory("weak", 0.2)], "weak"],
  ])(
    "hands the keyboard focus to the first revealed card %s",
    async (_, memories, firstRevealed) => {
      render(<MemoryCardList memories={memories} onMemoryClick={() => {}} />);
      screen.getByRole("button", { name: /^Show \d+ less relevant match/ }).focus();
      await userEvent.keyboard("{Enter}");
      expect(focusedCardTitle()).toBe(firstRevealed);
    },
  );

  it("hands the focus over when the first revealed card comes a page later", async () => {
    const ten = Array.from({ length: 10 }, (_, i) => memory(`good ${i}`, 0.9));
    render(<MemoryCardList memories={[...ten, memory("weak", 0.1)]} onMemoryClick={() => {}} />);
    screen.getByRole("button", { name: "Show 1 less relevant match" }).focus();
    await userEvent.keyboard(" ");
    expect(document.activeElement).toBe(document.body);
    await act(async () => view.setInView(true));
    expect(focusedCardTitle()).toBe("weak");
  });

  it("sorts from its menu, which shuts on a choice, the closing layer or Escape", async () => {
    const list = [
      memory("old good", 0.9, "2020-01-01T00:00:00Z"),
      memory("new good", 0.5, "2025-01-01T00:00:00Z"),
    ];
    render(<MemoryCardList memories={list} onMemoryClick={() => {}} />);
    expect(cardTitles()).toEqual(["old good", "new good"]);

    await userEvent.click(screen.getByRole("button", { name: "Best Match" }));
    await userEvent.click(screen.getByRole("menuitemradio", { name: "Most Recent" }));
    expect(screen.queryByRole("menu")).toBeNull();
    expect(cardTitles()).toEqual(["new good", "old good"]);

    await userEvent.click(screen.getByRole("button", { name: "Most Recent" }));
    await userEvent.click(document.querySelector("[data-closing-layer]")!);
    expect(screen.queryByRole("menu")).toBeNull();

    // From the keyboard: open on the current entry, walk down, choose; Escape leaves it be.
    const trigger = screen.getByRole("button", { name: "Most Recent" });
    trigger.focus();
    await userEvent.keyboard("{Enter}");
    expect(screen.getByRole("menuitemradio", { name: "Most Recent" })).toHaveFocus();
    await userEvent.keyboard("{ArrowDown}{Enter}");
    expect(cardTitles()).toEqual(["old good", "new good"]);
    expect(screen.getByRole("button", { name: "Oldest First" })).toHaveFocus();
    await userEvent.keyboard("{Enter}{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(screen.getByRole("button", { name: "Oldest First" })).toHaveFocus();
  });

  it("starts the reveal and paging afresh for a new list but keeps the sort mode", async () => {
    const onMemoryClick = vi.fn();
    const { rerender } = render(
      <MemoryCardList
        memories={[memory("a", 0.9), memory("b", 0.1)]}
        onMemoryClick={onMemoryClick}
      />,
    );
    await userEvent.click(screen.getByRole("button", { name: "Show 1 less relevant match" }));
    await userEvent.click(screen.getByRole("button", { name: "Best Match" }));
    await userEvent.click(screen.getByRole("menuitemradio", { name: "Oldest First" }));
    expect(cardTitles()).toEqual(["a", "b"]);

    rerender(
      <MemoryCardList
        memories={[memory("c", 0.9), memory("d", 0.1)]}
        onMemoryClick={onMemoryClick}
      />,
    );
    expect(cardTitles()).toEqual(["c"]);
    expect(screen.getByRole("button", { name: "Oldest First" })).toBeInTheDocument();

    await userEvent.click(screen.getByRole("button", { name: /^Snapshot/ }));
    expect(onMemoryClick).toHaveBeenCalledWith(expect.objectContaining({ snapshot_id: "c" }));
  });

  it.each([
    ["loading", { memories: [memory("a", 0.9)], isLoading: true }, "Loading memories..."],
    ["empty", { memories: [] }, "No memories yet"],
  ])("%s shows its state without the count line", (_, props, text) => {
    render(<MemoryCardList {...props} onMemoryClick={() => {}} />);
    expect(screen.getByText(text)).toBeInTheDocument();
    expect(screen.queryByText(/memor(y|ies)$/)).toBeNull();
  });
});

import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import type { Snapshot } from "../../client";
import { MemoryCard } from "./MemoryCard";

const show = (memory: Snapshot, onClick = vi.fn()) => {
  render(<MemoryCard memory={memory} onClick={onClick} />);
  return screen.getByRole("button");
};

describe("MemoryCard", () => {
  it("shows kind, times, title, summary and match, and reports itself when pressed", async () => {
    vi.useFakeTimers({ now: new Date(2026, 5, 15, 12, 0), toFake: ["Date"] });
    const memory: Snapshot = {
      snapshot_id: "s",
      episode_id: "e",
      timestamp: new Date(2026, 5, 15, 9, 30).toISOString(),
      title: "Reading",
      summary: "Notes on review intervals",
      similarity: 0.125,
    };
    const onClick = vi.fn();
    const card = show(memory, onClick);
    vi.useRealTimers();
    expect(card).toHaveTextContent(
      "Episode2h ago• Mon, Jun 15, 9:30 AMReadingNotes on review intervals13% match",
    );
    expect(card.querySelector<HTMLElement>("[data-match-fill]")!.style.width).toBe("12.5%");
    await userEvent.click(card);
    expect(onClick).toHaveBeenCalledExactlyOnceWith(memory);
  });

  it.each<[string, Snapshot, string]>([
    ["nothing at all", {}, "MemoryUnknown timeMemory"],
    [
      "a zero similarity",
      { snapshot_id: "s", similarity: 0 },
      "SnapshotUnknown timeMemory0% match",
    ],
    [
      "fields that are not text",
      { title: 7, summary: {} } as unknown as Snapshot,
      "MemoryUnknown timeMemory",
    ],
  ])("falls back for %s", (_, memory, text) => {
    expect(show(memory)).toHaveTextContent(text, { normalizeWhitespace: true });
  });

  it("draws no match bar without a similarity", () => {
    expect(show({ title: "t" }).querySelector("[data-match-fill]")).toBeNull();
  });
});

import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Snapshot } from "../../client";
import { TimelineView } from "./TimelineView";

// Three snapshots over ten hours; the track is laid out 1000 px wide from x = 0.
const snapshots: Snapshot[] = [
  {
    snapshot_id: "a",
    timestamp: "2025-05-01T08:00:00Z",
    summary: "Morning notes\nplanning the week",
    similarity: 0.9,
  },
  { snapshot_id: "b", timestamp: "2025-05-01T13:00:00Z", summary: "Lunch reading" },
  {
    snapshot_id: "c",
    timestamp: "2025-05-01T18:00:00Z",
    summary: "Evening review",
    similarity: 0.3,
  },
  { snapshot_id: "undated", summary: "no time" },
];
// The starting window spans 105.26 % of the data: a dot at position p sits at (p + 2.63) × 0.95 %.
const xOf = (position: number) => ((position + 2.5 / 0.95) * 0.95 * 1000) / 100;

let frames: FrameRequestCallback[] = [];
const runFrames = () =>
  act(() => {
    const due = frames;
    frames = [];
    due.forEach((callback) => callback(0));
  });

beforeEach(() => {
  frames = [];
  vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) => frames.push(callback));
  vi.stubGlobal("cancelAnimationFrame", () => {});
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue(
    DOMRect.fromRect({ x: 0, y: 0, width: 1000, height: 132 }),
  );
  vi.spyOn(console, "log").mockImplementation(() => {});
});

const renderWithSelect = (onSnapshotSelect: (snapshot: Snapshot) => void) =>
  render(
    <TimelineView
      snapshots={snapshots}
      searchQuery=""
      startingWindow="auto"
      onSnapshotSelect={onSnapshotSelect}
    />,
  );
const windowLine = () => screen.getByTestId("timeline-window").textContent;
const track = () => screen.getByRole("listbox");

describe("TimelineView", () => {
  it.each([
    ["", "Search for memories to populate the timeline"],
    ["kittens", 'No results found for "kittens"'],
  ])("shows the empty state for the query %j", (searchQuery, line) => {
    render(
      <TimelineView
        snapshots={[{ summary: "undated" }]}
        searchQuery={searchQuery}
        startingWindow="auto"
      />,
    );
    expect(screen.getByText("No snapshots to display")).toBeInTheDocument();
    expect(screen.getByText(line)).toBeInTheDocument();
  });

  it("counts only dated snapshots and names the search", () => {
    render(<TimelineView snapshots={snapshots} searchQuery="week" startingWindow="auto" />);
    expect(windowLine()).toBe('Window: 10.5 hours • 3 of 3 snapshots • Search: "week"');
    expect(screen.getAllByRole("option")).toHaveLength(3);
    expect(screen.getByText("Scroll to zoom • Drag to pan")).toBeInTheDocument();
  });

  it("shows the card of the dot within reach, with a missing score as 50.0%", () => {
    render(<TimelineView snapshots={snapshots} searchQuery="" startingWindow="auto" />);
    fireEvent.mouseMove(track(), { clientX: xOf(50) + 20 });
    expect(screen.queryByRole("tooltip")).toBeNull(); // applied on the next frame
    runFrames();
    const card = screen.getByRole("tooltip");
    expect(card).toHaveTextContent("50.0%");
    expect(card).toHaveTextContent("Lunch reading");
    fireEvent.mouseMove(track(), { clientX: xOf(0) });
    runFrames();
    expect(screen.getByRole("tooltip")).toHaveTextContent("Morning notes");
    expect(screen.getByRole("tooltip")).toHaveTextContent("planning the week");
    fireEvent.mouseMove(track(), { clientX: xOf(25) });
    runFrames();
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("applies a burst of wheel turns once per frame and cancels the page's scroll", () => {
    render(<TimelineView snapshots={snapshots} searchQuery="" startingWindow="auto" />);
    const area = track().closest(".flex-1")!;
    const turns = [0, 1, 2].map(
      () => new WheelEvent("wheel", { deltaY: -100, clientX: 500, cancelable: true }),
    );
    turns.forEach((turn) => area.dispatchEvent(turn));
    expect(turns.every((turn) => turn.defaultPrevented)).toBe(true);
    expect(frames).toHaveLength(1);
    runFrames();
    // Three notches of -100 multiply the zoom by e³: 10.53 hours / e³.
    expect(windowLine()).toMatch(/^Window: 31 minutes/);
  });

  it("opens the dot under a click, but not after a drag, which pans instead", () => {
    const onSnapshotSelect = vi.fn();
    renderWithSelect(onSnapshotSelect);
    const root = track().closest(".min-h-\\[400px\\]")!;
    fireEvent.mouseDown(track(), { button: 0, clientX: xOf(100), clientY: 60 });
    fireEvent.mouseMove(root, { clientX: xOf(100) + 3, clientY: 61 });
    fireEvent.mouseUp(root, { clientX: xOf(100) + 3, clientY: 61 });
    expect(onSnapshotSelect).toHaveBeenCalledWith(snapshots[2]);

    // Fully zoomed out there is nowhere to pan to: zoomed in, the dots follow the pointer.
    onSnapshotSelect.mockClear();
    fireEvent.keyDown(track(), { key: "+" });
    const before = screen.getAllByRole("option").map((dot) => dot.style.left);
    fireEvent.mouseDown(track(), { button: 0, clientX: 500, clientY: 60 });
    fireEvent.mouseMove(root, { clientX: 300, clientY: 60 });
    fireEvent.mouseUp(track(), { clientX: 300, clientY: 60 });
    expect(onSnapshotSelect).not.toHaveBeenCalled();
    runFrames();
    const after = screen.getAllByRole("option").map((dot) => dot.style.left);
    expect(after).not.toEqual(before);
  });

  it("walks the dots in time order from the keyboard, opens with Enter and zooms with + and -", () => {
    const onSnapshotSelect = vi.fn();
    renderWithSelect(onSnapshotSelect);
    track().focus();
    fireEvent.keyDown(track(), { key: "ArrowRight" });
    fireEvent.keyDown(track(), { key: "ArrowRight" });
    const active = document.getElementById(track().getAttribute("aria-activedescendant")!)!;
    expect(active).toHaveAttribute("aria-selected", "true");
    expect(screen.getByRole("tooltip")).toHaveTextContent("Lunch reading");
    fireEvent.keyDown(track(), { key: "Enter" });
    expect(onSnapshotSelect).toHaveBeenCalledWith(snapshots[1]);

    fireEvent.keyDown(track(), { key: "+" });
    expect(windowLine()).toMatch(/^Window: 6.4 hours/);
    fireEvent.keyDown(track(), { key: "-" });
    expect(windowLine()).toMatch(/^Window: 10.5 hours/);
  });

  it("restarts the view for every new list, even one with the same snapshots", () => {
    const { rerender } = render(
      <TimelineView snapshots={snapshots} searchQuery="" startingWindow="auto" />,
    );
    fireEvent.keyDown(track(), { key: "+" });
    expect(windowLine()).toMatch(/^Window: 6.4 hours/);
    rerender(<TimelineView snapshots={[...snapshots]} searchQuery="" startingWindow="auto" />);
    expect(windowLine()).toMatch(/^Window: 10.5 hours/);
  });
});

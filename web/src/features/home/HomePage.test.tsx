import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { memoryApi, type RangeQuery, type Snapshot } from "../../client";
import { RouterProvider } from "../../lib/router/RouterProvider";
import { HomePage } from "./HomePage";

const recent: Snapshot[] = [
  { snapshot_id: "r1", timestamp: "2024-01-10T10:00:00Z", title: "Older", image_url: "a.png" },
  { snapshot_id: "r2", timestamp: "2024-01-11T10:00:00Z", summary: "Newer\nmore" },
];
const highlights: Snapshot[] = [
  { snapshot_id: "h1", title: "First highlight", app: "Notes", bullets: ["a", "b", "c", "d"] },
  { snapshot_id: "h2", summary: "Second highlight" },
  // Nothing but an identifier: the date header and an empty body.
  { snapshot_id: "h3" },
  { snapshot_id: "h4", title: "Fourth highlight" },
];

type Answer = (query: RangeQuery) => Promise<{ snapshots: Snapshot[] }>;
const byRange = (recentAnswer: Answer, highlightsAnswer: Answer) =>
  vi
    .spyOn(memoryApi, "getSnapshotsByRange")
    .mockImplementation((query) =>
      query.include_image ? recentAnswer(query) : highlightsAnswer(query),
    );
const serve = (snapshots: Snapshot[]) => async () => ({ snapshots });
const fail = (message: string) => async () => Promise.reject(new Error(message));

const renderHome = () =>
  render(
    <RouterProvider>
      <HomePage />
    </RouterProvider>,
  );
const section = (name: string) => screen.getByRole("region", { name });
const questionBox = () =>
  screen.getByRole<HTMLInputElement>("textbox", { name: "Ask about your memories" });

beforeEach(() => {
  window.history.replaceState(null, "", "/home");
});

afterEach(() => {
  vi.useRealTimers();
});

describe("the two loads", () => {
  it("start together at opening, both windows ending at the same now", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(Date.UTC(2024, 0, 31, 9, 30, 0, 250));
    const calls = byRange(serve(recent), serve(highlights));
    renderHome();
    expect(calls.mock.calls.map(([query]) => query)).toEqual([
      expect.objectContaining({ start_date: "2024-01-24T09:30:00.250Z", k: 10 }),
      expect.objectContaining({ start_date: "2024-01-01T09:30:00.250Z", k: 20 }),
    ]);
    expect(calls.mock.calls.every(([query]) => query.end_date === "2024-01-31T09:30:00.250Z")).toBe(
      true,
    );
    expect(within(section("Jump Back In")).getByRole("status")).toBeInTheDocument();
    expect(within(section("Highlights")).getByRole("status")).toBeInTheDocument();
    await screen.findByText("First highlight");
  });

  it("fill both sections: recent newest first, three highlights with three bullets", async () => {
    byRange(serve(recent), serve(highlights));
    renderHome();
    const entries = await within(section("Jump Back In")).findAllByRole("button");
    // The title is the line after the date.
    const titles = entries.map((entry) => entry.querySelector("time")?.nextSibling?.textContent);
    expect(titles).toEqual(["Newer", "Older"]);
    expect(within(entries[1]!).getByRole("img")).toHaveAttribute("alt", "Older");
    expect(within(entries[0]!).queryByRole("img")).toBeNull();
    // Asked for once the entries are drawn.
    await waitFor(() => expect(within(entries[1]!).getByRole("img")).toHaveAttribute("src"));
    // A picture the service no longer gives leaves a quiet box of the same size.
    fireEvent.error(within(entries[1]!).getByRole("img"));
    const placeholder = within(entries[1]!).getByRole("img", { name: "Older" });
    expect(placeholder.tagName).toBe("SPAN");
    expect(placeholder).toHaveClass("h-24", "w-32", "bg-muted");

    const shown = within(section("Highlights")).getAllByRole("article");
    expect(shown).toHaveLength(3);
    expect(shown[0]).toHaveTextContent("Notes");
    expect(
      within(shown[0]!)
        .getAllByRole("listitem")
        .map((item) => item.textContent),
    ).toEqual(["•a", "•b", "•c"]);
    expect(shown[2]!.textContent).toBe("");
    expect(shown[2]!.querySelector("header + div")).toBeEmptyDOMElement();
    expect(screen.queryByText("Fourth highlight")).toBeNull();
  });

  it.each([
    {
      failing: "recent",
      answers: [fail("down"), serve(highlights)],
      log: "Failed to load recent memories:",
      empty: "No recent memories found",
      intact: "First highlight",
    },
    {
      failing: "highlights",
      answers: [serve(recent), fail("down")],
      log: "Failed to load composite memories:",
      empty: "Memory highlights will appear here as you capture more moments.",
      intact: "Older",
    },
  ] as const)("a failing $failing load empties only its own section", async (c) => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    byRange(c.answers[0], c.answers[1]);
    renderHome();
    await screen.findByText(c.empty);
    await screen.findByText(c.intact);
    expect(errors).toHaveBeenCalledWith(c.log, new Error("down"));
    expect(screen.queryByRole("status")).toBeNull();
  });
});

describe("the question box", () => {
  async function openLoaded() {
    const calls = byRange(serve(recent), serve(highlights));
    const view = renderHome();
    await screen.findByText("First highlight");
    return { calls, view };
  }

  it("answers after a second, in place of the lists, until the box is emptied", async () => {
    const { calls } = await openLoaded();
    vi.spyOn(console, "log").mockImplementation(() => {});
    vi.useFakeTimers();
    const ask = screen.getByRole("button", { name: "Ask" });
    expect(ask).toBeDisabled();

    fireEvent.input(questionBox(), { target: { value: "  where was I?" } });
    expect(ask).toBeEnabled();
    fireEvent.submit(questionBox().form!);
    expect(console.log).toHaveBeenCalledWith("LLM Query:", "  where was I?");
    expect(questionBox()).toBeDisabled();
    expect(within(section("Response")).getByRole("status")).toBeInTheDocument();
    expect(screen.queryByRole("region", { name: "Jump Back In" })).toBeNull();

    act(() => vi.advanceTimersByTime(999));
    expect(within(section("Response")).getByRole("status")).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(section("Response").querySelector("p")!.textContent).toBe(
      'This is a placeholder response to your question: "  where was I?"\n\n' +
        "Once the LLM backend is connected, this will show actual answers based on your memories.",
    );
    expect(questionBox()).toHaveValue("  where was I?");

    fireEvent.input(questionBox(), { target: { value: "  where was I" } });
    expect(section("Response")).toBeInTheDocument();
    fireEvent.input(questionBox(), { target: { value: "" } });
    expect(screen.queryByRole("region", { name: "Response" })).toBeNull();
    expect(screen.getByText("First highlight")).toBeInTheDocument();
    expect(calls).toHaveBeenCalledTimes(2);
  });

  it("leaving while an answer is pending drops it; coming back starts afresh", async () => {
    const { view } = await openLoaded();
    vi.spyOn(console, "log").mockImplementation(() => {});
    const errors = vi.spyOn(console, "error");
    vi.useFakeTimers();
    fireEvent.input(questionBox(), { target: { value: "why?" } });
    fireEvent.submit(questionBox().form!);
    view.unmount();
    expect(vi.getTimerCount()).toBe(0);
    act(() => vi.advanceTimersByTime(2000));
    expect(errors).not.toHaveBeenCalled();

    vi.useRealTimers();
    await openLoaded();
    expect(questionBox()).toHaveValue("");
    expect(questionBox()).toBeEnabled();
  });
});

describe("a Jump Back In entry", () => {
  it("is reached by Tab and opens the memories page as a new history entry", async () => {
    byRange(serve(recent), serve([]));
    renderHome();
    const [first] = await within(section("Jump Back In")).findAllByRole("button");
    const user = userEvent.setup();
    await user.tab();
    expect(first).toHaveFocus();
    const before = window.history.length;
    await user.keyboard("{Enter}");
    expect(window.location.pathname).toBe("/memories");
    expect(window.history.length).toBe(before + 1);
  });
});

import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Snapshot } from "../../client";
import { fakeFetch, jsonAnswer, type RecordedRequest } from "../../client/testing/fake-fetch";
import { SearchBar, type SearchBarProps } from "./SearchBar";

/** The search bar under a page that owns `isLoading` as the pages do. */
function Page(props: Partial<SearchBarProps> & { onResults: SearchBarProps["onSearchResults"] }) {
  const [loading, setLoading] = useState(false);
  return (
    <SearchBar
      isLoading={loading}
      onSearchStart={() => setLoading(true)}
      onSearchResults={(snapshots, query) => {
        setLoading(false);
        props.onResults(snapshots, query);
      }}
      {...props}
    />
  );
}

let held: { request: RecordedRequest; answer: (response: Response) => void }[];
let logs: ReturnType<typeof vi.spyOn>;
let errors: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  held = [];
  const fake = fakeFetch(
    (request) => new Promise<Response>((answer) => held.push({ request, answer })),
  );
  vi.stubGlobal("fetch", fake.fetch);
  logs = vi.spyOn(console, "log").mockImplementation(() => {});
  errors = vi.spyOn(console, "error").mockImplementation(() => {});
});

const input = () => screen.getByRole("textbox", { name: "Search your memories" });
const send = () => screen.getByRole("button", { name: "Search" });
const logged = (spy: ReturnType<typeof vi.spyOn>) =>
  spy.mock.calls.map((call: unknown[]) => call[0]);

describe("SearchBar", () => {
  it("searches the trimmed query once and reports the hits with the query as typed", async () => {
    const onResults = vi.fn();
    render(<Page onResults={onResults} />);
    await userEvent.type(input(), "  spaced  {Enter}");
    await userEvent.type(input(), "{Enter}");
    await waitFor(() => expect(held).toHaveLength(1));
    expect(input()).toBeDisabled();
    expect(send()).toBeDisabled();
    const url = new URL(held[0]!.request.url);
    expect([...url.searchParams]).toEqual([
      ["q", "spaced"],
      ["k", "30"],
      ["types", "snapshot"],
    ]);

    await act(async () => held[0]!.answer(jsonAnswer({ results: [{ snapshot_id: "s1" }] })));
    // The answer is read, and the focus given back, in tasks after the one that answered.
    await waitFor(() => expect(input()).toHaveFocus());
    expect(onResults).toHaveBeenCalledExactlyOnceWith(
      [expect.objectContaining({ snapshot_id: "s1" })],
      "  spaced  ",
    );
    expect(input()).toBeEnabled();
    expect(logged(logs)).toEqual(
      expect.arrayContaining([
        "🔍 Starting search for:",
        "📡 Calling Tavren API...",
        "✅ Search response:",
        "📊 Snapshots received:",
      ]),
    );
    expect(logs).toHaveBeenCalledWith("📊 Snapshots received:", 1);
  });

  it("reports a failed search as no hits, with its error line", async () => {
    const onResults = vi.fn();
    render(<Page onResults={onResults} />);
    await userEvent.type(input(), "anything{Enter}");
    await waitFor(() => expect(held).toHaveLength(1));
    await act(async () => held[0]!.answer(jsonAnswer({ detail: [{ msg: "Index busy" }] }, 503)));
    await waitFor(() => expect(onResults).toHaveBeenCalledExactlyOnceWith([], "anything"));
    expect(errors).toHaveBeenCalledWith("❌ Search failed:", new Error("Index busy"));
  });

  it("starts nothing for spaces only, and reports the emptied query once", async () => {
    const onResults = vi.fn();
    render(<Page onResults={onResults} />);
    await userEvent.type(input(), "   {Enter}");
    expect(send()).toBeDisabled();
    expect(held).toHaveLength(0);
    expect(onResults).not.toHaveBeenCalled();

    await userEvent.clear(input());
    await userEvent.type(input(), "ab");
    await userEvent.type(input(), "{Backspace}{Backspace}   ");
    await userEvent.clear(input());
    expect(onResults).toHaveBeenCalledExactlyOnceWith([], "");
    expect(logs).toHaveBeenCalledWith("🧹 Query cleared, clearing search results");
    expect(held).toHaveLength(0);
  });

  it("shows the chip only with both a filter and a way to remove it", async () => {
    const onRemove = vi.fn();
    const filter = { id: "goal_learning", title: "Learning" };
    const { rerender } = render(
      <Page onResults={() => {}} activePriorityFilter={filter} onRemovePriorityFilter={onRemove} />,
    );
    await userEvent.click(screen.getByRole("button", { name: "Remove filter" }));
    expect(onRemove).toHaveBeenCalledOnce();
    expect(screen.getByText("Learning")).toBeInTheDocument();
    rerender(<Page onResults={() => {}} activePriorityFilter={filter} />);
    expect(screen.queryByText("Learning")).toBeNull();
  });

  it("reports an empty answer with a count of 0", async () => {
    const onResults = vi.fn<(s: Snapshot[], q: string) => void>();
    render(<Page onResults={onResults} />);
    await userEvent.click(input());
    await userEvent.keyboard("x");
    await userEvent.click(send());
    await waitFor(() => expect(held).toHaveLength(1));
    await act(async () => held[0]!.answer(jsonAnswer({ results: [] })));
    await waitFor(() => expect(onResults).toHaveBeenCalledWith([], "x"));
    expect(logs).toHaveBeenCalledWith("📊 Snapshots received:", 0);
  });
});

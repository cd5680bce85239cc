// The page's walk through its three views, against a recording memory service.
import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fakeFetch, jsonAnswer, silence, type FakeFetch } from "../../client/testing/fake-fetch";
import { openOnArrival } from "../../views/trail/moment-to-open";
import { MemoriesPage } from "./MemoriesPage";

const hit = (id: string, similarity: number) => ({
  snapshot_id: id,
  memory_id: `mem-${id}`,
  title: `Result ${id}`,
  timestamp: "2024-01-15T15:05:00Z",
  image_path: `/shots/${id}.png`,
  similarity,
});
const similar = Array.from({ length: 7 }, (_, i) => ({
  snapshot_id: `sim-${i + 1}`,
  title: `Similar ${i + 1}`,
  similarity: 0.7 - i * 0.01,
}));

/**
 * Answers as the sample service would; a search for "slow" waits until the test releases it,
 * one for "nothing" finds nothing, while `stopped` no request gets any answer at all, and while
 * `hung` the service takes every request and never answers.
 */
function service(): FakeFetch & { release: () => void; stopped: boolean; hung: boolean } {
  let release = () => {};
  const fake = fakeFetch((request) => {
    const { url } = request;
    if (control.stopped) throw new TypeError("Failed to fetch");
    if (control.hung) return silence(request);
    const { pathname, searchParams } = new URL(url);
    if (pathname === "/search" && searchParams.get("q") === "nothing") {
      return jsonAnswer({ results: [] });
    }
    if (pathname === "/search") {
      const answer = jsonAnswer({ results: [hit("a", 0.9), hit("b", 0.8), hit("w", 0.2)] });
      if (searchParams.get("q") !== "slow") return answer;
      return new Promise((resolve) => (release = () => resolve(jsonAnswer({ results: [] }))));
    }
    if (pathname === "/search/similar") return jsonAnswer({ similar });
    const snapshot = pathname.match(/^\/snapshots\/(.+)$/);
    if (snapshot) return jsonAnswer({ snapshot_id: snapshot[1], title: `Detail ${snapshot[1]}` });
    return jsonAnswer({ snapshots: [] });
  });
  const control = Object.assign(fake, { release: () => release(), stopped: false, hung: false });
  return control;
}

let fake: ReturnType<typeof service>;
beforeEach(() => {
  fake = service();
  vi.stubGlobal("fetch", fake.fetch);
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation(() => {});
});

const heading = () => screen.findByRole("heading", { level: 2 });
const trailLabels = () =>
  within(screen.getByRole("navigation", { name: "Breadcrumb" }))
    .getAllByRole("button")
    .map((button) => button.textContent || button.getAttribute("aria-label"));
const card = (title: string) =>
  screen.getByText(title, { selector: "[data-memory-card] *" }).closest("button")!;
const search = async (query: string) => {
  await userEvent.type(screen.getByRole("textbox", { name: "Search your memories" }), query);
  await userEvent.keyboard("{Enter}");
};

describe("MemoriesPage", () => {
  it("walks results → detail → similar → View All → card → breadcrumb back → home", async () => {
    render(<MemoriesPage />);
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
    expect(screen.queryByRole("navigation", { name: "Breadcrumb" })).toBeNull();

    await search("spaced");
    expect(await screen.findByText("2 (+1 less relevant) memories")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Show 1 less relevant match" }));
    await userEvent.click(screen.getByRole("button", { name: "Best Match" }));
    await userEvent.click(screen.getByRole("menuitemradio", { name: "Oldest First" }));

    // A card opens its detail; the card's stored image path is what the detail view loads.
    card("Result b").focus();
    await userEvent.keyboard("{Enter}");
    expect(await heading()).toHaveTextContent("Detail b");
    expect(fake.urls()).toContain(
      "http://127.0.0.1:8000/snapshots/b?include_image=true&include_stats=true",
    );
    expect(screen.getByRole("img", { name: "Detail b" })).toHaveAttribute(
      "src",
      "http://127.0.0.1:8000/images/b.png",
    );
    expect(trailLabels()).toEqual(["Back to results", "Result b"]);

    // A similar tile appends to the trail.
    await userEvent.click(await screen.findByRole("button", { name: /Similar 2$/ }));
    await waitFor(async () => expect(await heading()).toHaveTextContent("Detail sim-2"));
    expect(trailLabels()).toEqual(["Back to results", "Result b", "Similar 2"]);

    // View All lists every similar item as a card; the trail gains its entry.
    await userEvent.click(await screen.findByRole("button", { name: "View All" }));
    expect(trailLabels()).toEqual([
      "Back to results",
      "Result b",
      "Similar 2",
      'Similar to "Detail sim-2"',
    ]);
    expect(screen.getByText("7 memories")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: 'Similar to "Detail sim-2"' }));
    expect(screen.getByText("7 memories")).toBeInTheDocument();

    // A card of that list is followed like a similar item, and the list closes.
    await userEvent.click(card("Similar 5"));
    expect(await heading()).toHaveTextContent("Detail sim-5");
    expect(trailLabels()).toEqual(["Back to results", "Result b", "Similar 2", "Similar 5"]);

    // The second breadcrumb cuts the trail after it.
    await userEvent.click(screen.getByRole("button", { name: "Similar 2" }));
    await waitFor(async () => expect(await heading()).toHaveTextContent("Detail sim-2"));
    expect(trailLabels()).toEqual(["Back to results", "Result b", "Similar 2"]);

    // Home: the results as they were left, with the focus on the card that opened the trail.
    await userEvent.click(screen.getByRole("button", { name: "Back to results" }));
    expect(screen.queryByRole("navigation", { name: "Breadcrumb" })).toBeNull();
    expect(screen.getByRole("button", { name: "Oldest First" })).toBeInTheDocument();
    expect(screen.getAllByRole("separator")).toHaveLength(1);
    expect(card("Result b")).toHaveFocus();
    expect(fake.urls().filter((url) => url.includes("/search?"))).toHaveLength(1);
  });

  it("leaves the detail when the query is emptied, and for the next search's results", async () => {
    render(<MemoriesPage />);
    const input = screen.getByRole<HTMLInputElement>("textbox", { name: "Search your memories" });
    await search("spaced");
    await userEvent.click(await screen.findByText("Result a"));
    expect(await heading()).toHaveTextContent("Detail a");
    await userEvent.clear(input);
    expect(screen.getByText("No memories yet")).toBeInTheDocument();
    expect(screen.queryByRole("heading", { level: 2 })).toBeNull();

    await search("spaced");
    await userEvent.click(await screen.findByText("Result a"));
    expect(await heading()).toHaveTextContent("Detail a");
    // Replacing the query by typing over it never empties it, so the detail stays.
    await userEvent.type(input, "slow{Enter}", {
      initialSelectionStart: 0,
      initialSelectionEnd: input.value.length,
    });
    expect(input).toBeDisabled();
    expect(await heading()).toHaveTextContent("Detail a");
    await act(async () => fake.release());
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
    expect(screen.queryByRole("navigation", { name: "Breadcrumb" })).toBeNull();
  });

  it("shows the similar list's own breadcrumb as the last entry, and the last trail item leaves it", async () => {
    render(<MemoriesPage />);
    await search("spaced");
    await userEvent.click(await screen.findByText("Result a"));
    await userEvent.click(await screen.findByRole("button", { name: "View All" }));
    await userEvent.click(screen.getByRole("button", { name: "Result a" }));
    expect(await heading()).toHaveTextContent("Detail a");
    expect(trailLabels()).toEqual(["Back to results", "Result a"]);
  });
});

describe("MemoriesPage with the memory service stopped", () => {
  afterEach(() => vi.useRealTimers());
  const unreachable = () => screen.findByRole("alert");
  const healthChecks = () => fake.urls().filter((url) => url.endsWith("/health")).length;

  it("says so from arrival, with the address and Retry, and Retry brings the page back once the service answers", async () => {
    fake.stopped = true;
    render(<MemoriesPage />);
    // While the first look is under way the page waits; it never claims an empty history.
    expect(screen.getByText("Loading memories...")).toBeInTheDocument();
    expect(screen.queryByText("No memories yet")).toBeNull();

    const alert = await unreachable();
    expect(alert).toHaveTextContent("Can't reach the memory service");
    expect(alert).toHaveTextContent("http://127.0.0.1:8000");
    expect(screen.queryByText("No memories yet")).toBeNull();

    // Still stopped: Retry looks again and says the same.
    await userEvent.click(within(alert).getByRole("button", { name: "Retry" }));
    await waitFor(() => expect(healthChecks()).toBe(2));
    expect(await unreachable()).toHaveTextContent("Can't reach the memory service");
    expect(screen.queryByText("No memories yet")).toBeNull();

    fake.stopped = false;
    await userEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
    await search("spaced");
    expect(await screen.findByText("2 (+1 less relevant) memories")).toBeInTheDocument();
  });

  it("says so for a service that takes the request and never answers, after ten seconds of loading", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    fake.hung = true;
    render(<MemoriesPage />);
    await act(() => vi.advanceTimersByTimeAsync(9_000));
    expect(screen.getByText("Loading memories...")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();

    await act(() => vi.advanceTimersByTimeAsync(1_000));
    const alert = screen.getByRole("alert");
    expect(alert).toHaveTextContent("Can't reach the memory service");
    expect(alert).toHaveTextContent("http://127.0.0.1:8000");

    vi.useRealTimers();
    fake.hung = false;
    await userEvent.click(within(alert).getByRole("button", { name: "Retry" }));
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
  });

  it("keeps saying so when the box is emptied after a search found no service, and Retry looks afresh", async () => {
    render(<MemoriesPage />);
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
    fake.stopped = true;
    await search("spaced");
    expect(await unreachable()).toHaveTextContent("Can't reach the memory service");

    await userEvent.clear(screen.getByRole("textbox", { name: "Search your memories" }));
    expect(await unreachable()).toHaveTextContent("Can't reach the memory service");
    expect(screen.queryByText("No memories yet")).toBeNull();

    fake.stopped = false;
    await userEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
    expect(healthChecks()).toBe(2);
    expect(fake.urls().filter((url) => url.includes("/search?"))).toHaveLength(1);
  });

  it('tells a real empty answer by "No memories yet", on arrival and after a search', async () => {
    render(<MemoriesPage />);
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
    await search("nothing");
    await waitFor(() => expect(fake.urls().some((url) => url.includes("q=nothing"))).toBe(true));
    expect(await screen.findByText("No memories yet")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it.each([
    { stopped: false, title: "Detail a", shows: () => screen.findByText("No memories yet") },
    { stopped: true, title: "Result a", shows: unreachable },
  ])(
    "opens a moment handed over on arrival (stopped: $stopped), and its home button leads to the page's own state",
    async ({ stopped, title, shows }) => {
      fake.stopped = stopped;
      openOnArrival(hit("a", 0.9));
      render(<MemoriesPage />);
      await waitFor(async () => expect(await heading()).toHaveTextContent(title));
      expect(trailLabels()).toEqual(["Back to results", "Result a"]);
      // The detail says for itself that nothing answers, in place of its blocks.
      if (stopped) expect(await unreachable()).toHaveTextContent("Can't reach the memory service");
      else expect(screen.queryByRole("alert")).toBeNull();

      await userEvent.click(screen.getByRole("button", { name: "Back to results" }));
      expect(screen.queryByRole("heading", { level: 2 })).toBeNull();
      expect(await shows()).toBeVisible();
      if (!stopped) expect(screen.queryByRole("alert")).toBeNull();
    },
  );
});

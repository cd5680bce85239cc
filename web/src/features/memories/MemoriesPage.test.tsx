// The page's walk through its three views, against a recording memory service.
import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { fakeFetch, jsonAnswer, type FakeFetch } from "../../client/testing/fake-fetch";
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

/** Answers as the sample service would; a search for "slow" waits until the test releases it. */
function service(): FakeFetch & { release: () => void } {
  let release = () => {};
  const fake = fakeFetch(({ url }) => {
    const { pathname, searchParams } = new URL(url);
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
  return Object.assign(fake, { release: () => release() });
}

let fake: ReturnType<typeof service>;
beforeEach(() => {
  fake = service();
  vi.stubGlobal("fetch", fake.fetch);
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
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
    expect(screen.getByText("No memories yet")).toBeInTheDocument();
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

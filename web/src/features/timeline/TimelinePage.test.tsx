// The page against a recording memory service: priorities, searches, the chip and the trail.
import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { fakeFetch, jsonAnswer, silence, type Answer } from "../../client/testing/fake-fetch";
import { AUTO_START_ZOOM } from "./model/constants";
import { windowText } from "./model/window-text";
import { TimelinePage } from "./TimelinePage";

const hit = (id: string, hour: number, similarity = 0.8) => ({
  snapshot_id: id,
  title: `Title ${id}`,
  summary: `Summary ${id}`,
  timestamp: `2026-11-02T${String(hour).padStart(2, "0")}:00:00Z`,
  similarity,
});
const goalHits = [hit("g1", 8), hit("g2", 12, 0.6), hit("g3", 16, 0.9)];
const textHits = [hit("t1", 9), hit("t2", 10)];

type Route = (url: URL) => Response | Promise<Response> | undefined;
let route: Route = () => undefined;
let fake: ReturnType<typeof fakeFetch>;
const answer: Answer = (request) => {
  const url = new URL(request.url);
  const routed = route(url);
  if (routed) return routed;
  if (url.pathname === "/me") return jsonAnswer({ oldest_snapshot: "2026-10-01T00:00:00Z" });
  if (url.pathname === "/search") {
    const q = url.searchParams.get("q") ?? "";
    return jsonAnswer({ results: q.startsWith("goal:") ? goalHits : textHits });
  }
  if (url.pathname.startsWith("/snapshots/")) {
    return jsonAnswer({ snapshot_id: url.pathname.split("/")[2], title: "Opened detail" });
  }
  return jsonAnswer({});
};

let errors: unknown[][];
beforeEach(() => {
  route = () => undefined;
  fake = fakeFetch(answer);
  vi.stubGlobal("fetch", fake.fetch);
  errors = [];
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation((...args) => void errors.push(args));
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue(
    DOMRect.fromRect({ x: 0, y: 0, width: 1000, height: 100 }),
  );
});

const chip = (label: string) => screen.getByRole("button", { name: label });
const windowLine = () => screen.queryByTestId("timeline-window")?.textContent ?? null;
const removeFilter = () => screen.getByRole("button", { name: "Remove filter" });
const viewMemories = async (label: string) => {
  await userEvent.click(chip(label));
  await userEvent.click(screen.getByRole("button", { name: "View Memories" }));
};
const searchText = async (query: string) => {
  await userEvent.type(screen.getByRole("textbox", { name: "Search your memories" }), query);
  await userEvent.keyboard("{Enter}");
};

describe("TimelinePage", () => {
  it("fills the axis from a priority, keeps the chip through a text search, and empties on its removal", async () => {
    render(<TimelinePage />);
    expect(screen.getByText("Search for memories to populate the timeline")).toBeInTheDocument();

    await viewMemories("Learning / Education");
    const popover = screen.getByRole("dialog", { name: "Learning & Education" });
    expect(popover).toHaveTextContent("Continuous learning goals");
    await waitFor(() =>
      expect(windowLine()).toMatch(/3 of 3 snapshots • Search: "Priority: Learning & Education"$/),
    );
    expect(popover).toBeInTheDocument(); // "View Memories" leaves it open
    expect(removeFilter().parentElement).toHaveTextContent("Learning & Education");
    const goal = fake.urls().find((url) => url.includes("goal%3A"))!;
    expect(new URL(goal).searchParams.get("q")).toBe("goal:goal_learning");
    expect(new URL(goal).searchParams.get("k")).toBe("30");

    await searchText("walks");
    await waitFor(() => expect(windowLine()).toMatch(/2 of 2 snapshots • Search: "walks"$/));
    expect(removeFilter()).toBeInTheDocument();

    await userEvent.click(removeFilter());
    expect(screen.queryByRole("button", { name: "Remove filter" })).toBeNull();
    expect(screen.getByText("Search for memories to populate the timeline")).toBeInTheDocument();
  });

  it.each([
    [
      "an answer without snapshots keeps the priority's name",
      () => jsonAnswer({ results: [] }),
      'No results found for "Priority: Health & Fitness"',
      [],
    ],
    [
      "a failure empties the timeline and keeps the chip",
      () => jsonAnswer({ detail: [{ msg: "index offline" }] }, 503, "Service Unavailable"),
      "Search for memories to populate the timeline",
      ["❌ Priority search failed:"],
    ],
  ])("%s", async (_, goalAnswer, line, logged) => {
    route = (url) => (url.searchParams.get("q")?.startsWith("goal:") ? goalAnswer() : undefined);
    render(<TimelinePage />);
    await viewMemories("Health / Fitness");
    expect(await screen.findByText(line)).toBeInTheDocument();
    expect(removeFilter().parentElement).toHaveTextContent("Health & Fitness");
    expect(errors.map((args) => args[0]).filter((text) => String(text).startsWith("❌"))).toEqual(
      logged,
    );
  });

  it("shows only the newest search when an older one answers late", async () => {
    let releaseText = () => {};
    route = (url) => {
      const q = url.searchParams.get("q");
      if (q === "slow") {
        return new Promise(
          (resolve) => (releaseText = () => resolve(jsonAnswer({ results: textHits }))),
        );
      }
      if (q === "goal:goal_career_growth") return silence(fake.requests.at(-1)!);
      return undefined;
    };
    render(<TimelinePage />);
    await searchText("slow");
    // The cards stay usable while a search runs: one priority, then another, overtake it.
    await viewMemories("Career Development");
    await viewMemories("Creative Projects");
    await waitFor(() => expect(windowLine()).toMatch(/Search: "Priority: Creative Projects"$/));
    await act(async () => releaseText());
    expect(windowLine()).toMatch(/Search: "Priority: Creative Projects"$/);
    expect(removeFilter().parentElement).toHaveTextContent("Creative Projects");
    expect(screen.getByRole("textbox", { name: "Search your memories" })).toBeEnabled();
  });

  it("opens and shuts a priority's popover from its chip and on a press outside", async () => {
    render(<TimelinePage />);
    const dialog = () => screen.queryByRole("dialog");
    await userEvent.click(chip("Career Development"));
    expect(dialog()).toHaveAccessibleName("Career Development");
    await userEvent.click(chip("Career Development"));
    expect(dialog()).toBeNull();
    await userEvent.click(chip("Career Development"));
    await userEvent.click(chip("Health / Fitness"));
    expect(dialog()).toHaveAccessibleName("Health & Fitness");
    await userEvent.click(screen.getByText("No snapshots to display"));
    expect(dialog()).toBeNull();
  });

  it("fades the ends of a priority row wider than the bar", () => {
    vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockReturnValue(800);
    vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(500);
    const { container } = render(<TimelinePage />);
    const fades = () =>
      [...container.querySelectorAll("[data-fade]")].map((f) => f.getAttribute("data-fade"));
    expect(fades()).toEqual(["right"]);
    const row = screen.getByRole("group", { name: "Priorities" });
    row.scrollLeft = 300;
    fireEvent.scroll(row);
    expect(fades()).toEqual(["left"]);
    vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockReturnValue(500);
    act(() => void window.dispatchEvent(new Event("resize")));
    expect(fades()).toEqual(["left"]);
    row.scrollLeft = 0;
    fireEvent.scroll(row);
    expect(fades()).toEqual([]);
  });

  it("opens a dot's detail through the trail; home brings the axis back as it was", async () => {
    render(<TimelinePage />);
    await viewMemories("Learning / Education");
    await waitFor(() => expect(windowLine()).toMatch(/3 of 3/));
    const track = screen.getByRole("listbox");
    fireEvent.keyDown(track, { key: "+" });
    const zoomed = windowLine();
    // Zoomed about the middle, g2 (position 50) still sits in the middle of the track.
    fireEvent.mouseDown(track, { button: 0, clientX: 500, clientY: 50 });
    fireEvent.mouseUp(track, { clientX: 500, clientY: 50 });
    await waitFor(() =>
      expect(screen.getByRole("heading", { level: 2 })).toHaveTextContent("Opened detail"),
    );
    const trail = screen.getByRole("navigation", { name: "Breadcrumb" });
    expect(within(trail).getByRole("button", { name: "Title g2" })).toBeInTheDocument();
    expect(fake.urls()).toContain(
      "http://127.0.0.1:8000/snapshots/g2?include_image=true&include_stats=true",
    );

    await userEvent.click(within(trail).getByRole("button", { name: "Back to results" }));
    expect(screen.queryByRole("heading", { level: 2 })).toBeNull();
    expect(windowLine()).toBe(zoomed);
  });

  it.each([
    [
      "a stored history back to 2020 widens how far the axis zooms out",
      jsonAnswer({ oldest_snapshot: "2020-01-01T00:00:00Z" }),
      /^Window: [67]\.\d years/,
      [],
    ],
    [
      // The last week is assumed then: the widest window runs from the results to now.
      "a failed user info still lets it zoom out from the results to now",
      jsonAnswer({}, 500, "Internal Server Error"),
      // The page reads the clock between the render and the look, so either end may show.
      (rendered: number) =>
        new RegExp(
          [rendered, Date.now()]
            .map((now) => (now - Date.parse(goalHits[0]!.timestamp)) / AUTO_START_ZOOM)
            .map((shown) => `Window: ${windowText(shown)}`.replaceAll(".", "\\."))
            .join("|"),
        ),
      ["Failed to load user info:"],
    ],
  ])("%s", async (_, me, zoomedOut, logged) => {
    route = (url) => (url.pathname === "/me" ? me : undefined);
    vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) => {
      callback(0);
      return 1;
    });
    const rendered = Date.now();
    render(<TimelinePage />);
    await viewMemories("Learning / Education");
    await waitFor(() => expect(windowLine()).toMatch(/3 of 3/));
    const area = screen.getByRole("listbox").closest(".flex-1")!;
    const turn = new WheelEvent("wheel", { deltaY: 100_000, clientX: 500, cancelable: true });
    act(() => void area.dispatchEvent(turn));
    expect(windowLine()).toMatch(typeof zoomedOut === "function" ? zoomedOut(rendered) : zoomedOut);
    expect(
      errors.map((args) => args[0]).filter((text) => text === "Failed to load user info:"),
    ).toEqual(logged);
  });
});

describe("TimelinePage with the memory service stopped", () => {
  let stopped: boolean;
  beforeEach(() => {
    stopped = true;
    route = () => (stopped ? Promise.reject(new TypeError("Failed to fetch")) : undefined);
  });
  const alert = () => screen.findByRole("alert");
  const emptyTimeline = () => screen.findByText("Search for memories to populate the timeline");
  const userInfoAsked = () => fake.urls().filter((url) => url.endsWith("/me")).length;

  it("shows the normal timeline when the box is emptied after the service came back and answered", async () => {
    render(<TimelinePage />);
    expect(await alert()).toHaveTextContent("Can't reach the memory service");

    stopped = false;
    await searchText("walks");
    await waitFor(() => expect(windowLine()).toMatch(/2 of 2 snapshots • Search: "walks"$/));
    // What the opening could not get is asked for again, now that the service answers.
    await waitFor(() => expect(userInfoAsked()).toBe(2));

    await userEvent.clear(screen.getByRole("textbox", { name: "Search your memories" }));
    expect(await emptyTimeline()).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it.each([
    {
      search: "text",
      failed: () => searchText("walks"),
      emptied: () => userEvent.clear(screen.getByRole("textbox", { name: "Search your memories" })),
    },
    {
      search: "priority",
      failed: () => viewMemories("Career Development"),
      emptied: () => userEvent.click(removeFilter()),
    },
  ])(
    "keeps saying so when a $search search found no service is emptied, and Retry looks afresh",
    async ({ failed, emptied }) => {
      stopped = false;
      render(<TimelinePage />);
      expect(await emptyTimeline()).toBeInTheDocument();
      stopped = true;
      await failed();
      expect(await alert()).toHaveTextContent("Can't reach the memory service");
      await emptied();
      expect(await alert()).toHaveTextContent("Can't reach the memory service");

      stopped = false;
      const searches = fake.urls().filter((url) => url.includes("/search?")).length;
      await userEvent.click(within(await alert()).getByRole("button", { name: "Retry" }));
      expect(await emptyTimeline()).toBeInTheDocument();
      expect(screen.queryByRole("alert")).toBeNull();
      expect(userInfoAsked()).toBe(2);
      expect(fake.urls().filter((url) => url.includes("/search?"))).toHaveLength(searches);
    },
  );
});

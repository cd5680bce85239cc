import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { memoryApi, type DetailViewData, type SearchResult, type SimilarItem } from "../../client";
import { waitLimitMs } from "../../../tests/limits";
import { MemoryDetailView } from "./MemoryDetailView";

interface PendingLoad {
  item: SearchResult;
  resolve: (data: DetailViewData) => Promise<void>;
  reject: (failure: unknown) => Promise<void>;
}

let loads: PendingLoad[];

beforeEach(() => {
  loads = [];
  vi.spyOn(memoryApi, "getImageUrl").mockImplementation(({ filename }) => `img:${filename}`);
  vi.spyOn(memoryApi, "loadDetailViewData").mockImplementation(
    (item) =>
      new Promise<DetailViewData>((resolve, reject) => {
        loads.push({
          item,
          resolve: (data) => act(async () => resolve(data)),
          reject: (failure) => act(async () => reject(failure)),
        });
      }),
  );
});

const item: SearchResult = {
  snapshot_id: "s1",
  episode_id: "e1",
  title: "Reading the release notes",
  image_path: "/data/shots/s1.png",
};

function loaded(overrides: Partial<DetailViewData> = {}): DetailViewData {
  return {
    imageUrl: "img:s1.png",
    snapshot: { snapshot_id: "s1", title: "Release notes, loaded", summary: "What changed." },
    episode: null,
    similar: [],
    ...overrides,
  };
}

const similar = (count: number): SimilarItem[] =>
  Array.from({ length: count }, (_, i) => ({ snapshot_id: `sim${i}`, title: `Similar ${i}` }));

const heading = () => screen.getByRole("heading", { level: 2 });

describe("loading a memory", () => {
  it("heads the wait with the item's own title, then shows the loaded snapshot", async () => {
    render(<MemoryDetailView result={item} />);
    expect(heading()).toHaveTextContent("Reading the release notes");
    expect(screen.getByText("Loading details...")).toBeInTheDocument();
    expect(memoryApi.loadDetailViewData).toHaveBeenCalledWith(item, expect.anything());

    await loads[0]!.resolve(loaded());
    expect(heading()).toHaveTextContent("Release notes, loaded");
    expect(screen.getByText("What changed.")).toBeInTheDocument();
    expect(screen.queryByText("Loading details...")).toBeNull();
  });

  it("takes every shown field from a loaded snapshot, even a missing title", async () => {
    render(<MemoryDetailView result={{ ...item, summary: "The item's summary" }} />);
    await loads[0]!.resolve(loaded({ snapshot: { snapshot_id: "s1" } }));
    expect(heading()).toHaveTextContent("Memory Detail");
    expect(screen.queryByText("The item's summary")).toBeNull();
  });

  it("shows the failure under the heading with a way to start again", async () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    render(<MemoryDetailView result={item} />);
    const failure = new Error("offline");
    await loads[0]!.reject(failure);
    expect(heading()).toHaveTextContent("Reading the release notes");
    expect(screen.getByText("Failed to load details")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Try again" })).toBeInTheDocument();
    expect(consoleError).toHaveBeenCalledWith("Failed to load detail view data:", failure);
  });

  it("keeps the previous heading over the spinner while a followed item loads", async () => {
    const view = render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(loaded());
    view.rerender(<MemoryDetailView result={{ snapshot_id: "s2", title: "Next one" }} />);
    expect(heading()).toHaveTextContent("Release notes, loaded");
    expect(screen.getByText("Loading details...")).toBeInTheDocument();
    await loads[1]!.resolve(loaded({ snapshot: { snapshot_id: "s2", title: "Next, loaded" } }));
    expect(heading()).toHaveTextContent("Next, loaded");
  });

  it("lets only the load of the item shown last fill the view, whatever order loads end in", async () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const view = render(<MemoryDetailView result={item} />);
    const second = { snapshot_id: "s2", title: "Second" };
    const third = { snapshot_id: "s3", title: "Third" };
    view.rerender(<MemoryDetailView result={second} />);
    view.rerender(<MemoryDetailView result={third} />);
    expect(loads.map((load) => load.item)).toEqual([item, second, third]);

    // An earlier item ending first neither fills the view nor ends the wait.
    await loads[1]!.resolve(loaded({ snapshot: { title: "Second, loaded" } }));
    expect(screen.getByText("Loading details...")).toBeInTheDocument();
    expect(heading()).toHaveTextContent("Third");

    await loads[2]!.resolve(loaded({ snapshot: { title: "Third, loaded" } }));
    expect(heading()).toHaveTextContent("Third, loaded");

    // Late arrivals, success or failure, are dropped.
    await loads[0]!.resolve(loaded({ snapshot: { title: "First, loaded" } }));
    await loads[1]!.reject(new Error("late"));
    expect(heading()).toHaveTextContent("Third, loaded");
    expect(screen.queryByText("Failed to load details")).toBeNull();
    expect(consoleError).not.toHaveBeenCalled();
  });
});

describe("the body", () => {
  it("draws the detail blocks of a full record", async () => {
    render(<MemoryDetailView result={item} />);
    const when = new Date(2024, 0, 15, 15, 5).toISOString();
    await loads[0]!.resolve(
      loaded({
        snapshot: {
          title: "Full",
          timestamp: when,
          summary: "A summary.",
          bullets: ["First point", "Second point"],
          app: "Firefox",
          url: "https://example.com/notes",
          tags: ["release", "notes"],
          entities: ["Tavren"],
        },
      }),
    );
    expect(screen.getByText("Monday, January 15, 2024 at 3:05 PM")).toBeInTheDocument();
    expect(screen.getAllByRole("listitem").map((entry) => entry.textContent)).toEqual(
      expect.arrayContaining(["First point", "Second point", "release", "notes", "Tavren"]),
    );
    const link = screen.getByRole("link", { name: /example\.com/ });
    expect(link).toHaveAttribute("href", "https://example.com/notes");
    expect(link).toHaveAttribute("target", "_blank");
    expect(link).toHaveAttribute("rel", "noopener noreferrer");
    expect(screen.getByText("Firefox")).toBeInTheDocument();
  });

  it("shows an address of another scheme as plain text", async () => {
    render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(loaded({ snapshot: { url: "javascript:alert(1)" } }));
    expect(screen.getByText("javascript:alert(1)")).toBeInTheDocument();
    expect(screen.queryByRole("link")).toBeNull();
  });

  it("leaves out what an item without image, snapshot or episode lacks", async () => {
    const consoleWarn = vi.spyOn(console, "warn").mockImplementation(() => {});
    render(<MemoryDetailView result={{ memory_id: "m1", title: "Bare" }} />);
    await loads[0]!.resolve({ imageUrl: null, snapshot: null, episode: null, similar: [] });
    expect(heading()).toHaveTextContent("Bare");
    expect(screen.queryByRole("button", { name: "View screenshot full size" })).toBeNull();
    expect(screen.queryByText("Episode Timeline")).toBeNull();
    expect(screen.getByText("No similar items found")).toBeInTheDocument();
    expect(consoleWarn).not.toHaveBeenCalled();
  });

  it("survives fields of the wrong type", async () => {
    render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(
      loaded({
        snapshot: { title: 42, tags: "not a list", bullets: [null, "kept"], url: {} },
        episode: { snapshots: "none" },
        similar: undefined,
      } as unknown as Partial<DetailViewData>),
    );
    expect(heading()).toHaveTextContent("Memory Detail");
    expect(screen.getByText("kept")).toBeInTheDocument();
    expect(screen.getByText("No similar items found")).toBeInTheDocument();
  });
});

describe("the episode", () => {
  const episode = {
    snapshots: [
      {
        snapshot_id: "e-a",
        image_path: "/x/a.png",
        title: "Opening",
        timestamp: new Date(2024, 0, 15, 9, 7).toISOString(),
      },
      { snapshot_id: "s1", image_path: "b.png" },
      { snapshot_id: "e-c" },
    ],
  };

  it("hands another moment of the episode to the page, and keeps the shown one", async () => {
    const user = userEvent.setup();
    const onEpisodeMomentClick = vi.fn();
    render(<MemoryDetailView result={item} onEpisodeMomentClick={onEpisodeMomentClick} />);
    await loads[0]!.resolve(loaded({ episode }));
    const [first, second] = screen
      .getAllByRole("button", { pressed: undefined })
      .filter((button) => button.hasAttribute("aria-pressed"));
    await user.click(second!);
    expect(onEpisodeMomentClick).not.toHaveBeenCalled();
    await user.click(first!);
    expect(onEpisodeMomentClick).toHaveBeenCalledWith(episode.snapshots[0]);
  });

  it("lists its snapshots with the opened one selected, and moves the mark on a press", async () => {
    const user = userEvent.setup();
    render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(loaded({ episode }));
    expect(screen.getByText("(3 snapshots)")).toBeInTheDocument();
    const [first, second, third] = screen
      .getAllByRole("button", { pressed: undefined })
      .filter((button) => button.hasAttribute("aria-pressed"));
    expect(first).toHaveTextContent("9:07 AM");
    expect(within(first!).getByRole("img")).toHaveAttribute("alt", "Opening");
    expect(within(second!).getByRole("img")).toHaveAttribute("alt", "Snapshot 2");
    expect(third).toHaveTextContent("#3");
    expect(second).toHaveAttribute("aria-pressed", "true");

    await user.click(first!);
    expect(first).toHaveAttribute("aria-pressed", "true");
    expect(second).toHaveAttribute("aria-pressed", "false");
    expect(heading()).toHaveTextContent("Release notes, loaded");
  });

  it("counts a single snapshot with the same word, and shows nothing for an empty one", async () => {
    const view = render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(loaded({ episode: { snapshots: [{ snapshot_id: "s1" }] } }));
    expect(screen.getByText("(1 snapshots)")).toBeInTheDocument();
    view.rerender(<MemoryDetailView result={{ ...item }} />);
    await loads[1]!.resolve(loaded({ episode: { snapshots: [] } }));
    expect(screen.queryByText("Episode Timeline")).toBeNull();
  });
});

describe("the similar panel", () => {
  it("offers View All past six entries and hands over all of them with the title", async () => {
    const user = userEvent.setup();
    const onViewAllSimilar = vi.fn();
    const view = render(<MemoryDetailView result={item} onViewAllSimilar={onViewAllSimilar} />);
    await loads[0]!.resolve(loaded({ similar: similar(6) }));
    expect(screen.getAllByRole("button", { name: /Similar \d/ })).toHaveLength(6);
    expect(screen.queryByRole("button", { name: "View All" })).toBeNull();

    view.rerender(<MemoryDetailView result={{ ...item }} onViewAllSimilar={onViewAllSimilar} />);
    const seven = similar(7);
    await loads[1]!.resolve(loaded({ similar: seven, snapshot: {} }));
    expect(screen.getAllByRole("button", { name: /Similar \d/ })).toHaveLength(6);
    await user.click(screen.getByRole("button", { name: "View All" }));
    expect(onViewAllSimilar).toHaveBeenCalledWith(seven, "Memory");
    expect(heading()).toHaveTextContent("Memory Detail");
  });

  it("hands a chosen tile over exactly as the service sent it, by mouse or keyboard", async () => {
    const user = userEvent.setup();
    const onSimilarClick = vi.fn();
    render(<MemoryDetailView result={item} onSimilarClick={onSimilarClick} />);
    const items: SimilarItem[] = [
      { snapshot_id: "a", title: "Alpha", similarity: 0.5, extra: { kept: true } },
      { memory_id: "b", summary: "Beta summary", similarity: 0.845 },
    ];
    await loads[0]!.resolve(loaded({ similar: items }));
    const alpha = screen.getByRole("button", { name: /Alpha/ });
    expect(alpha).toHaveTextContent("Snapshot50% matchAlpha");
    expect(screen.getByRole("button", { name: /Beta/ })).toHaveTextContent(
      "Memory85% matchBeta summary",
    );

    await user.click(alpha);
    expect(onSimilarClick).toHaveBeenLastCalledWith(items[0]);
    screen.getByRole("button", { name: /Beta/ }).focus();
    await user.keyboard("{Enter}");
    expect(onSimilarClick).toHaveBeenLastCalledWith(items[1]);
    await user.keyboard(" ");
    expect(onSimilarClick).toHaveBeenCalledTimes(3);
  });
  it("carries the keyboard on from the title once a followed tile has gone", async () => {
    const user = userEvent.setup();
    function Host() {
      const [shown, setShown] = useState<SearchResult>(item);
      return <MemoryDetailView result={shown} onSimilarClick={(next) => setShown({ ...next })} />;
    }
    render(<Host />);
    await loads[0]!.resolve(loaded({ similar: similar(2) }));
    screen.getByRole("button", { name: /Similar 1/ }).focus();
    await user.keyboard("{Enter}");
    expect(loads[1]!.item).toEqual({ snapshot_id: "sim1", title: "Similar 1" });
    expect(heading()).toHaveFocus();
  });
});

describe("the image viewer", () => {
  it("opens from the screenshot, stays open on a press on the image, and closes every way", async () => {
    const user = userEvent.setup();
    render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(loaded());
    const opener = screen.getByRole("button", { name: "View screenshot full size" });
    const dialog = () => screen.queryByRole("dialog");

    await user.keyboard("{Escape}");
    expect(dialog()).toBeNull();

    await user.click(opener);
    expect(within(dialog()!).getByRole("img")).toHaveAttribute("src", "img:s1.png");
    expect(within(dialog()!).getByRole("img")).toHaveAttribute("alt", "Release notes, loaded");
    const close = screen.getByRole("button", { name: "Close image viewer" });
    expect(close).toHaveFocus();
    await user.tab();
    expect(close).toHaveFocus();

    await user.click(within(dialog()!).getByRole("img"));
    expect(dialog()).not.toBeNull();
    await user.keyboard("{Escape}");
    expect(dialog()).toBeNull();
    expect(opener).toHaveFocus();

    await user.click(opener);
    await user.click(dialog()!);
    expect(dialog()).toBeNull();

    await user.click(opener);
    await user.click(screen.getByRole("button", { name: "Close image viewer" }));
    expect(dialog()).toBeNull();
    expect(opener).toHaveFocus();
  });
});

describe("pictures the service no longer gives", () => {
  const episode = { snapshots: [{ snapshot_id: "e-a", image_path: "/x/a.png", title: "Opening" }] };
  const picture = (alt: string) =>
    screen.getAllByRole("img", { name: alt }).find((element) => element.tagName === "IMG")!;

  it.each([
    { picture: "the screenshot", alt: "Release notes, loaded", box: ["aspect-video", "w-full"] },
    { picture: "an episode moment", alt: "Opening", box: ["h-16", "w-full"] },
    { picture: "a similar tile", alt: "Similar 0", box: ["absolute", "inset-0", "h-full"] },
  ])("$picture: a quiet box of its size in place of a broken image", async ({ alt, box }) => {
    render(<MemoryDetailView result={item} />);
    const tile = { snapshot_id: "sim0", title: "Similar 0", image_path: "/x/sim0.png" };
    await loads[0]!.resolve(loaded({ episode, similar: [tile] }));
    if (alt !== "Release notes, loaded") {
      // The strip and the tiles ask for their pictures once the screenshot is drawn.
      fireEvent.load(picture("Release notes, loaded"));
      await waitFor(() => expect(picture(alt)).toHaveAttribute("src"), { timeout: waitLimitMs });
    }
    fireEvent.error(picture(alt));

    const placeholder = screen.getByRole("img", { name: alt });
    expect(placeholder.tagName).toBe("SPAN");
    expect(placeholder).toHaveClass(...box, "bg-muted");
    expect(placeholder.querySelector("svg")).toHaveAttribute("aria-hidden", "true");
    // The other pictures load on as before.
    expect(document.querySelectorAll("img")).toHaveLength(2);
  });

  it("offers no full-size view of a screenshot that is not there, and tries a new one afresh", async () => {
    const view = render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(loaded());
    fireEvent.error(picture("Release notes, loaded"));
    expect(screen.queryByRole("button", { name: "View screenshot full size" })).toBeNull();

    view.rerender(<MemoryDetailView result={{ ...item, snapshot_id: "s2" }} />);
    await loads[1]!.resolve(loaded({ imageUrl: "img:s2.png" }));
    expect(screen.getByRole("button", { name: "View screenshot full size" })).toBeInTheDocument();
  });
});

describe("the order pictures are drawn in", () => {
  const withPictures = () =>
    loaded({
      episode: { snapshots: [{ snapshot_id: "e-a", image_path: "/x/a.png", title: "Opening" }] },
      similar: [{ snapshot_id: "sim0", title: "Similar 0", image_path: "/x/sim0.png" }],
    });
  const lead = () => screen.getByRole("button", { name: "View screenshot full size" });
  const others = () => [
    screen.getByRole("img", { name: "Opening" }),
    screen.getByRole("img", { name: "Similar 0" }),
  ];

  it.each([
    ["loads", fireEvent.load],
    ["fails", fireEvent.error],
  ])(
    "asks for the strip's and the tiles' pictures only once the lead picture %s",
    async (_, arrive) => {
      render(<MemoryDetailView result={item} />);
      await loads[0]!.resolve(withPictures());
      const picture = within(lead()).getByRole("img");
      expect(picture).toHaveAttribute("src", "img:s1.png");
      for (const other of others()) expect(other).not.toHaveAttribute("src");

      arrive(picture);
      await waitFor(() => expect(others()[0]).toHaveAttribute("src", "img:a.png"), {
        timeout: waitLimitMs,
      });
      expect(others()[1]).toHaveAttribute("src", "img:sim0.png");
    },
  );

  it("keeps a screenshot's box while the picture loads, and lets the picture size it then", async () => {
    render(<MemoryDetailView result={item} />);
    await loads[0]!.resolve(withPictures());
    expect(lead()).toHaveClass("aspect-video", "max-w-[711px]");
    fireEvent.load(within(lead()).getByRole("img"));
    expect(lead()).not.toHaveClass("aspect-video");
  });

  it("does not hold the others back for a lead picture that never arrives", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    try {
      render(<MemoryDetailView result={item} />);
      await loads[0]!.resolve(withPictures());
      for (const other of others()) expect(other).not.toHaveAttribute("src");
      await act(async () => vi.advanceTimersByTime(2000));
      expect(others()[0]).toHaveAttribute("src", "img:a.png");
    } finally {
      vi.useRealTimers();
    }
  });
});

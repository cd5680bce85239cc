import { describe, expect, it, vi } from "vitest";
import { waitLimitMs } from "../../tests/limits";
import { prefetchViews } from "./routes";

// Each view module, when imported, notes its name: what a prefetch fetched.
const { fetched, view } = vi.hoisted(() => {
  const fetched: string[] = [];
  const view = (name: string) => () => {
    fetched.push(name);
    return { default: () => null };
  };
  return { fetched, view };
});
vi.mock("./page.tsx", view("root"));
vi.mock("./not-found.tsx", view("not-found"));
vi.mock("../features/home/page.tsx", view("home"));
vi.mock("../features/timeline/page.tsx", view("timeline"));
vi.mock("../features/memories/page.tsx", view("memories"));
vi.mock("../features/quick-capture/page.tsx", view("quick-capture"));

describe("prefetchViews", () => {
  it("fetches the code of every page of the layout, and of no page of another", async () => {
    prefetchViews("shell");
    await vi.waitFor(
      () =>
        expect(fetched).toEqual(expect.arrayContaining(["root", "home", "timeline", "memories"])),
      { timeout: waitLimitMs },
    );
    expect(fetched).not.toContain("quick-capture");
    expect(fetched).not.toContain("not-found");
  });
});

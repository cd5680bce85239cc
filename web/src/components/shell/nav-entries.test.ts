import { describe, expect, it } from "vitest";
import { isActiveEntry, navEntries } from "./nav-entries";

const activeLabels = (path: string) =>
  navEntries.filter((entry) => isActiveEntry(entry.path, path)).map((entry) => entry.label);

describe("the active navigation entry", () => {
  it.each([
    ["/", ["Home"]],
    ["/home", ["Home"]],
    ["/timeline", ["Timeline"]],
    ["/memories", ["Memories"]],
    ["/memories/x", ["Memories"]],
    ["/timelinefoo", ["Timeline"]],
    ["/homework", []],
    ["/quick-capture", []],
    ["/nothing-here", []],
  ])("on %s is %j", (path, labels) => {
    expect(activeLabels(path)).toEqual(labels);
  });

  it("lists Home, Timeline and Memories in that order", () => {
    expect(navEntries.map((entry) => [entry.label, entry.path])).toEqual([
      ["Home", "/home"],
      ["Timeline", "/timeline"],
      ["Memories", "/memories"],
    ]);
  });
});

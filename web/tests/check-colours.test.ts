import { resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { checkTree, colourFaults } from "../scripts/check-colours.mjs";

describe("the colour lint", () => {
  it.each([
    ["a hex arbitrary value", `<div className="p-2 bg-[#fc853f]" />`],
    ["an rgba one under a variant", "const look = `dark:hover:text-[rgba(252,133,63,0.9)]`;"],
    ["an oklch border", `cx("border-[oklch(50%_0.1_30)]")`],
    ["an arbitrary property", `<p className="[background:#fff]" />`],
    ["a shadow with a colour", `<p className="shadow-[0_1px_2px_#0000000d]" />`],
    ["a colour in a style object", `<div style={{ width: 4, backgroundColor: "#121212" }} />`],
    ["an rgb() in a nested style object", "<div style={{ ...base, color: `rgb(1 2 3)` }} />"],
  ])("fails on %s", (_, source) => {
    expect(colourFaults("sample.tsx", source)).toHaveLength(1);
  });

  it.each([
    ["tokens with opacities", `<div className="bg-primary/90 text-saved-text dark:bg-saved/12" />`],
    [
      "arbitrary lengths and selectors",
      `<div className="w-[calc(100vw-12px)] [&>p]:mt-2 top-[#x]" />`,
    ],
    ["a style object of lengths", "<div style={{ left: `${x}%`, width: 4 }} />"],
    ["a style object naming a colour variable", `<div style={{ background: color ?? stripe }} />`],
    ["an id that looks like hex in a string", `const id = "#root"; const page = "#abc-list";`],
  ])("passes %s", (_, source) => {
    expect(colourFaults("sample.tsx", source)).toEqual([]);
  });

  it("fails on a colour in a style sheet outside the token files, not on token mixes", () => {
    expect(colourFaults("view.css", "a { color: #ef4444; }")).toHaveLength(1);
    expect(
      colourFaults(
        "view.css",
        "a { background: color-mix(in oklab, var(--primary) 5%, transparent); }",
      ),
    ).toEqual([]);
  });

  it("passes the tree", () => {
    // vitest runs in web/, as the ctest entry does.
    expect(checkTree(resolve("src"))).toEqual([]);
  });
});

import { describe, expect, it } from "vitest";
import { notFoundRoute, routeEntryFor, routeTable } from "./route-table";
import { routeFor } from "./routes";

describe("the route table", () => {
  it("names each path and document once, and a view module that exists for each", () => {
    const all = [...routeTable, notFoundRoute];
    expect(new Set(all.map((route) => route.path)).size).toBe(all.length);
    expect(new Set(all.map((route) => route.document)).size).toBe(all.length);
    for (const route of all) expect(() => routeFor(route.path)).not.toThrow();
  });

  it.each([
    ["/", "index"],
    ["/quick-capture", "quick-capture"],
    ["/memories/x", "404"],
    ["/nothing-here", "404"],
  ])("answers %s with the %s route", (path, document) => {
    expect(routeEntryFor(path).document).toBe(document);
  });
});

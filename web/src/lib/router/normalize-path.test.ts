import { describe, expect, it } from "vitest";
import { normalizePath } from "./normalize-path";

describe("normalizePath", () => {
  it.each([
    ["", "/"],
    ["/", "/"],
    ["/index.html", "/"],
    ["/home", "/home"],
    ["/home/", "/home"],
    ["/home.html", "/home"],
    ["/quick-capture.html", "/quick-capture"],
    ["/memories/index.html", "/memories"],
    ["/memories/x", "/memories/x"],
    ["//", "/"],
  ])("%j is the route %j", (pathname, route) => {
    expect(normalizePath(pathname)).toBe(route);
  });
});

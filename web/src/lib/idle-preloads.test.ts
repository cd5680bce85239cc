import { afterEach, describe, expect, it } from "vitest";
import { idlePreloadsName, preloadIdleModules } from "./idle-preloads";

const preloads = () =>
  [...document.head.querySelectorAll<HTMLLinkElement>('link[rel="modulepreload"]')].map((link) => [
    link.getAttribute("href"),
    link.getAttribute("crossorigin"),
  ]);

afterEach(() => document.head.replaceChildren());

describe("preloadIdleModules", () => {
  it("preloads each module the document lists once, in its module scripts' request mode", () => {
    document.head.innerHTML = `
      <link rel="modulepreload" crossorigin href="/assets/home-1.js">
      <meta name="${idlePreloadsName}" content="/assets/timeline-2.js  /assets/home-1.js
        /assets/notes-3.js /assets/timeline-2.js">`;
    preloadIdleModules();
    preloadIdleModules();
    expect(preloads()).toEqual([
      ["/assets/home-1.js", ""],
      ["/assets/timeline-2.js", ""],
      ["/assets/notes-3.js", ""],
    ]);
    // Preloaded, never run: no script element joins the document.
    expect(document.querySelectorAll("script")).toHaveLength(0);
  });

  it.each([
    ["no list", ""],
    ["an empty list", `<meta name="${idlePreloadsName}" content=" ">`],
  ])("preloads nothing from a document with %s", (_, head) => {
    document.head.innerHTML = head;
    preloadIdleModules();
    expect(preloads()).toEqual([]);
  });
});

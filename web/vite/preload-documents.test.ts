// @vitest-environment node
import { describe, expect, it } from "vitest";
import { preloadDocumentHtml } from "./preload-documents.ts";

describe("a preload document", () => {
  it("asks for what the document loads, in the same request mode, and runs nothing", () => {
    const built = `<!doctype html><html><head>
      <script>document.documentElement.classList.add("dark")</script>
      <script type="module" crossorigin src="/assets/bare-1.js"></script>
      <script type="module" src="/assets/plain-2.js"></script>
      <script src="/assets/classic-3.js"></script>
      <link rel="modulepreload" crossorigin href="/assets/chunk-4.js">
      <link rel="stylesheet" crossorigin href="/assets/card-5.css">
      <link rel="icon" href="/favicon.ico" type="image/x-icon" sizes="16x16">
      <link rel="preload" href="/assets/mono-6.woff2" as="font" type="font/woff2" crossorigin="">
      <link rel="preload" href="/assets/a&quot;b.woff2" as="font">
    </head><body><div id="root"></div></body></html>`;
    const preload = preloadDocumentHtml(built);
    expect(preload).not.toMatch(/<script|<body|<div/);
    expect([...preload.matchAll(/<link [^>]*>/g)].map((match) => match[0])).toEqual([
      '<link rel="modulepreload" crossorigin href="/assets/bare-1.js">',
      '<link rel="modulepreload" href="/assets/plain-2.js">',
      '<link rel="modulepreload" crossorigin href="/assets/chunk-4.js">',
      '<link rel="stylesheet" crossorigin href="/assets/card-5.css">',
      '<link rel="preload" href="/assets/mono-6.woff2" as="font" type="font/woff2" crossorigin>',
      '<link rel="preload" href="/assets/a&amp;quot;b.woff2" as="font">',
    ]);
  });
});

// The test support itself: the built pages' service address answers from the test's own demo
// memoryd, and a flow can make it fail.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "./app";
import { pagesServiceUrl } from "./service-route";

const app = useApp({ service: "demo" });

/** A request as the client sends it (its JSON content type makes the browser preflight it). */
function ask(page: Page, path: string) {
  return page.evaluate(async (url) => {
    try {
      const response = await fetch(url, { headers: { "Content-Type": "application/json" } });
      return { status: response.status, body: (await response.json()) as unknown };
    } catch (failure) {
      return { failed: String(failure) };
    }
  }, pagesServiceUrl + path);
}

async function home(): Promise<Page> {
  const page = await app.newPage();
  await page.goto(app.url("/home"));
  await page.getByRole("heading", { name: "Jump Back In" }).waitFor();
  return page;
}

describe("a flow with the demo service", () => {
  it("loads the home route, and the page's requests reach memoryd", async () => {
    const page = await home();
    const answer = await ask(page, "/search?q=notes&k=3&types=snapshot");
    expect(answer).toMatchObject({ status: 200, body: { results: expect.any(Array) } });
    expect(app.service.requestsTo("/search")).toEqual([
      { method: "GET", path: "/search?q=notes&k=3&types=snapshot" },
    ]);
    expect(app.service.origin).not.toBe(new URL(pagesServiceUrl).origin);
  });

  it("fails the next request to a path, then answers again", async () => {
    const page = await home();
    await app.service.failNext(page, "/me", { status: 503, message: "Service Unavailable" });
    expect(await ask(page, "/me")).toEqual({
      status: 503,
      body: { detail: [{ loc: [], msg: "Service Unavailable", type: "test" }] },
    });
    expect(await ask(page, "/me")).toMatchObject({ status: 200 });
  });

  it("can make the service unreachable for one page only", async () => {
    const down = await home();
    await app.service.makeUnreachable(down);
    expect(await ask(down, "/health")).toEqual({ failed: "TypeError: Failed to fetch" });
    expect(await ask(await home(), "/health")).toMatchObject({ status: 200 });
  });
});

// @vitest-environment node
import { build, type Rolldown } from "vite";
import { describe, expect, it } from "vitest";
import { webConfig } from "../vite.config.ts";
import type { RouteEntry } from "../src/app/route-table.ts";
import { allRoutes } from "./documents.ts";

async function builtFiles(routes: readonly RouteEntry[]): Promise<Map<string, string>> {
  const config = webConfig(routes);
  const output = (await build({
    ...config,
    configFile: false,
    logLevel: "silent",
    build: { ...config.build, write: false },
  })) as Rolldown.RolldownOutput | Rolldown.RolldownOutput[];
  const files = (Array.isArray(output) ? output : [output]).flatMap((bundle) => bundle.output);
  return new Map(
    files.map((file) => [
      file.fileName,
      file.type === "chunk"
        ? file.code
        : String(file.source instanceof Uint8Array ? "" : file.source),
    ]),
  );
}

const preloadsOf = (html: string) =>
  [...html.matchAll(/<link rel="modulepreload"[^>]* href="\/([^"]+)"/g)].map((match) => match[1]!);
const scriptsOf = (html: string) =>
  [...html.matchAll(/<script type="module"[^>]* src="\/([^"]+)"/g)].map((match) => match[1]!);

describe("the documents made from the route table", () => {
  it("give a route added to the table its document, with its title and its layout's code", async () => {
    const added: RouteEntry[] = [
      {
        path: "/extra",
        document: "extra",
        title: "Extra & more",
        layout: "bare",
        view: "features/quick-capture/page.tsx",
      },
      {
        path: "/inside",
        document: "inside",
        title: "Inside",
        layout: "shell",
        view: "features/home/page.tsx",
      },
    ];
    const files = await builtFiles([...allRoutes, ...added]);
    const documents = [...files.keys()].filter((name) => name.endsWith(".html")).sort();
    expect(documents).toEqual(
      [...allRoutes, ...added].map((route) => `${route.document}.html`).sort(),
    );

    const extra = files.get("extra.html")!;
    expect(extra).toContain("<title>Extra &amp; more</title>");
    const inside = files.get("inside.html")!;
    expect(scriptsOf(extra)).toContainEqual(expect.stringMatching(/^assets\/bare-[\w-]+\.js$/));
    expect(scriptsOf(inside)).toContainEqual(expect.stringMatching(/^assets\/shell-[\w-]+\.js$/));
    // What the bare document loads holds none of the header's code; the shell's does.
    const code = (html: string) =>
      [...scriptsOf(html), ...preloadsOf(html)].map((file) => files.get(file)!);
    expect(code(extra).some((chunk) => chunk.includes("Toggle theme"))).toBe(false);
    expect(code(inside).some((chunk) => chunk.includes("Toggle theme"))).toBe(true);
  }, 60_000);
});

// @vitest-environment node
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { build, type Rolldown, type UserConfig } from "vite";
import { describe, expect, it } from "vitest";
import { webConfig } from "../vite.config.ts";
import type { RouteEntry } from "../src/app/route-table.ts";
import { bareConfig } from "./bare-build.ts";
import { allRoutes } from "./documents.ts";

const root = fileURLToPath(new URL("..", import.meta.url));

async function outputOf(config: UserConfig): Promise<Rolldown.OutputBundle[string][]> {
  const output = (await build({
    ...config,
    configFile: false,
    logLevel: "silent",
    build: { ...config.build, write: false },
  })) as Rolldown.RolldownOutput | Rolldown.RolldownOutput[];
  return (Array.isArray(output) ? output : [output]).flatMap((bundle) => bundle.output);
}

/** Both builds, the shell's and the bare documents', as they land in one directory. */
async function builtFiles(routes: readonly RouteEntry[]): Promise<Map<string, string>> {
  const files = [
    ...(await outputOf(webConfig(routes))),
    ...(await outputOf(bareConfig(root, routes, "dist"))),
  ];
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
const stylesOf = (html: string) =>
  [...html.matchAll(/<link rel="stylesheet"[^>]* href="\/([^"]+)"/g)].map((match) => match[1]!);
const idleListOf = (html: string) =>
  (html.match(/<meta name="tavren-idle-preloads" content="([^"]*)"/)?.[1] ?? "")
    .split(" ")
    .filter(Boolean)
    .map((href) => href.replace(/^\//, ""));
const fontsOf = (html: string) =>
  [...html.matchAll(/<link rel="preload" href="\/assets\/([a-z-]+)-latin-wght-normal-/g)].map(
    (match) => match[1]!,
  );

// React looks for its developer tools under this name; Preact does not.
const reactMark = "__REACT_DEVTOOLS_GLOBAL_HOOK__";
const reactDomBuild = new URL(
  "../node_modules/react-dom/cjs/react-dom-client.production.js",
  import.meta.url,
);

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
    const documents = [...files.keys()]
      .filter((name) => name.endsWith(".html") && !name.endsWith(".preload.html"))
      .sort();
    expect(documents).toEqual(
      [...allRoutes, ...added].map((route) => `${route.document}.html`).sort(),
    );

    const extra = files.get("extra.html")!;
    expect(extra).toContain("<title>Extra &amp; more</title>");
    const inside = files.get("inside.html")!;
    expect(scriptsOf(extra)).toContainEqual(expect.stringMatching(/^assets\/bare-[\w-]+\.js$/));
    expect(scriptsOf(inside)).toContainEqual(expect.stringMatching(/^assets\/shell-[\w-]+\.js$/));
    // What the bare document loads holds none of the header's code and only the font the card
    // sets its text in; the shell's has all of them. Neither holds React: both run on Preact.
    const code = (html: string) =>
      [...scriptsOf(html), ...preloadsOf(html)].map((file) => files.get(file)!);
    expect(code(extra).some((chunk) => chunk.includes("Toggle theme"))).toBe(false);
    expect(code(inside).some((chunk) => chunk.includes("Toggle theme"))).toBe(true);
    expect(readFileSync(reactDomBuild, "utf8")).toContain(reactMark);
    expect(code(extra).some((chunk) => chunk.includes(reactMark))).toBe(false);
    expect(code(inside).some((chunk) => chunk.includes(reactMark))).toBe(false);
    expect(fontsOf(extra)).toEqual(["geist-mono"]);
    expect(fontsOf(inside).sort()).toEqual(["geist", "geist-mono"]);

    // A bare document has a preload document beside it that fetches all it loads and runs none
    // of it; a shell document has none.
    const preload = files.get("extra.preload.html")!;
    expect(scriptsOf(preload)).toEqual([]);
    expect(preload).not.toContain("<script");
    expect(preloadsOf(preload)).toEqual([...scriptsOf(extra), ...preloadsOf(extra)]);
    expect(stylesOf(preload)).toEqual(stylesOf(extra));
    expect(stylesOf(extra)).not.toEqual([]);
    expect(fontsOf(preload)).toEqual(fontsOf(extra));
    expect(files.has("inside.preload.html")).toBe(false);

    // Each shell document asks at once for the code of the view it shows and of what that
    // view imports; the root's also for the home page's, where it forwards to.
    const routeChunk = (name: string) =>
      [...files.keys()].find((file) => new RegExp(`^assets/${name}-[\\w-]+\\.js$`).test(file))!;
    const homeCode = [routeChunk("home"), ...routeImports(files, routeChunk("home"))];
    expect(preloadsOf(inside)).toEqual(expect.arrayContaining(homeCode));
    expect(preloadsOf(files.get("index.html")!)).toEqual(
      expect.arrayContaining([routeChunk("root"), ...homeCode]),
    );
    expect(preloadsOf(files.get("timeline.html")!)).toContain(routeChunk("timeline"));
    expect(preloadsOf(files.get("timeline.html")!)).not.toContain(routeChunk("home"));

    // What it loads only later, each shell document lists for the page to preload when idle:
    // every other page of the shell with its imports, and the notes editor; never what it
    // loads at once, a bare page's code or the page not found.
    const timeline = files.get("timeline.html")!;
    const later = idleListOf(timeline);
    const loadedAtOnce = [...scriptsOf(timeline), ...preloadsOf(timeline)];
    const otherPages = [...homeCode, routeChunk("root"), routeChunk("memories")];
    expect(later).toEqual(
      expect.arrayContaining(otherPages.filter((file) => !loadedAtOnce.includes(file))),
    );
    const notes = [...files.entries()].filter(([name, code]) => {
      return name.endsWith(".js") && code.includes("Add link");
    });
    expect(notes.length).toBeGreaterThan(0);
    expect(later).toEqual(expect.arrayContaining(notes.map(([name]) => name)));
    for (const loaded of loadedAtOnce) expect(later).not.toContain(loaded);
    expect(later).not.toContain(routeChunk("not-found"));
    expect(later.some((file) => files.get(file)!.includes("quick-capture"))).toBe(false);
    expect(idleListOf(inside)).toEqual(expect.arrayContaining([routeChunk("timeline")]));
    expect(idleListOf(extra)).toEqual([]);
  });
});

/** The chunks a chunk imports statically, read from its import statements. */
function routeImports(files: Map<string, string>, chunk: string): string[] {
  const code = files.get(chunk)!;
  return [...code.matchAll(/from\s*"\.\/([\w-]+\.js)"/g)]
    .map((match) => `assets/${match[1]}`)
    .filter((file) => !file.startsWith("assets/shell-"));
}

// Fails when a colour is written out anywhere but the token files in src/styles: in a class
// name's arbitrary value (`bg-[#fc853f]`, `text-[rgb(1_2_3)]`, `[background:#fff]`), in a
// style object (`style={{ color: "#fff" }}`), or in a style sheet outside src/styles. Views
// name colours through the tokens (`bg-primary/90`), so a theme change reaches all of them.
//
//   node scripts/check-colours.mjs [directory]     (default: src)
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";

const colourLiteral = String.raw`(?:#[0-9a-fA-F]{3,8}(?![\w-])|\b(?:rgba?|hsla?|hwb|lab|lch|oklab|oklch)\()`;
// A Tailwind arbitrary value or property: no spaces or quotes inside the brackets.
const arbitraryColour = new RegExp(
  String.raw`\[[^\]\s"'\x60]*?${colourLiteral}[^\]\s"'\x60]*\]`,
  "g",
);
const quotedColour = new RegExp(String.raw`["'\x60][^"'\x60]*?${colourLiteral}`);
const anyColour = new RegExp(colourLiteral, "g");

const lineOf = (text, index) => text.slice(0, index).split("\n").length;

/** The `{{ ... }}` of each `style={{`, with where it starts. */
function styleObjects(text) {
  const found = [];
  for (
    let start = text.indexOf("style={{");
    start !== -1;
    start = text.indexOf("style={{", start + 1)
  ) {
    let depth = 0;
    let end = start + "style=".length;
    for (; end < text.length; end++) {
      if (text[end] === "{") depth++;
      else if (text[end] === "}" && --depth === 0) break;
    }
    found.push({ index: start, body: text.slice(start, end + 1) });
  }
  return found;
}

/** The colours written out in one source file, as "line: what" texts. */
export function colourFaults(path, text) {
  const faults = [];
  if (path.endsWith(".css")) {
    for (const match of text.matchAll(anyColour)) {
      faults.push(`${lineOf(text, match.index)}: colour ${match[0]} in a style sheet`);
    }
    return faults;
  }
  for (const match of text.matchAll(arbitraryColour)) {
    faults.push(`${lineOf(text, match.index)}: arbitrary colour ${match[0]} in a class name`);
  }
  for (const style of styleObjects(text)) {
    if (quotedColour.test(style.body)) {
      faults.push(`${lineOf(text, style.index)}: colour in a style object`);
    }
  }
  return faults;
}

const checked = /\.(tsx?|css)$/;
const skipped = (path) =>
  /(^|\/)styles\//.test(path) || /\.test\.tsx?$/.test(path) || /(^|\/)testing\//.test(path);

/** Every fault under `root`, as "path:line: what" texts. */
export function checkTree(root) {
  const faults = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      const name = relative(root, path);
      if (entry.isDirectory()) walk(path);
      else if (checked.test(name) && !skipped(name)) {
        for (const fault of colourFaults(name, readFileSync(path, "utf8"))) {
          faults.push(`${relative(process.cwd(), path)}:${fault}`);
        }
      }
    }
  };
  walk(root);
  return faults;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const faults = checkTree(process.argv[2] ?? "src");
  for (const fault of faults) console.error(fault);
  if (faults.length > 0) {
    console.error(
      "Colours come from the tokens in src/styles (bg-primary/90, text-saved-text, ...).",
    );
    process.exit(1);
  }
  console.log("colours: only tokens");
}

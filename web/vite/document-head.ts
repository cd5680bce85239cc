import { readFileSync } from "node:fs";
import type { HtmlTagDescriptor, IndexHtmlTransformContext, Plugin } from "vite";

const description = "Your personal timeline and memory assistant";

// The Latin subsets carry nearly every glyph the interface shows, so a document fetches those
// of the families it uses before the style sheet asks for them.
export type FontFamily = "geist" | "geist-mono";

// Inlined without its comment lines: it runs in every document's head.
const prepaintTheme = readFileSync(
  new URL("../src/lib/theme/prepaint-theme.js", import.meta.url),
  "utf8",
)
  .split("\n")
  .filter((line) => !line.trim().startsWith("//"))
  .join("\n")
  .trim();

function fontPreloads(
  families: readonly FontFamily[],
  bundle: IndexHtmlTransformContext["bundle"],
): HtmlTagDescriptor[] {
  if (!bundle) return [];
  const files = Object.keys(bundle);
  return families.map((family) => {
    const font = `${family}-latin-wght-normal`;
    const pattern = new RegExp(`^assets/${font}-[\\w-]+\\.woff2$`);
    const file = files.find((name) => pattern.test(name));
    if (!file) throw new Error(`font ${font} is missing from the build`);
    return {
      tag: "link",
      attrs: {
        rel: "preload",
        href: `/${file}`,
        as: "font",
        type: "font/woff2",
        crossorigin: "",
      },
      injectTo: "head",
    };
  });
}

// The head every document shares; each .html file keeps only its title and
// mount point.
export function documentHead(fonts: readonly FontFamily[]): Plugin {
  return {
    name: "tavren-document-head",
    transformIndexHtml: {
      order: "post",
      handler: (_html, ctx) => [
        { tag: "meta", attrs: { charset: "UTF-8" }, injectTo: "head-prepend" },
        // Before the style sheet, so the theme is decided without waiting for it.
        { tag: "script", children: prepaintTheme, injectTo: "head-prepend" },
        {
          tag: "meta",
          attrs: { name: "viewport", content: "width=device-width, initial-scale=1" },
          injectTo: "head",
        },
        { tag: "meta", attrs: { name: "description", content: description }, injectTo: "head" },
        {
          tag: "link",
          attrs: { rel: "icon", href: "/favicon.ico", type: "image/x-icon", sizes: "16x16" },
          injectTo: "head",
        },
        ...fontPreloads(fonts, ctx.bundle),
      ],
    },
  };
}

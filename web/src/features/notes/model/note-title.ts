// The title of a note, from its HTML. The HTML is parsed inside a `template`, whose content
// is inert: pasted markup such as `<img onerror>` is never attached to the live document, so
// nothing in it loads or runs.

const untitled = "Untitled";
const titleLength = 50;

/**
 * The text of all blocks run together (block boundaries leave nothing between them, so only
 * code blocks keep line feeds), up to the first line feed, trimmed, cut to 50 code units.
 */
export function noteTitle(html: string): string {
  const template = document.createElement("template");
  template.innerHTML = html;
  const text = template.content.textContent ?? "";
  const firstLine = text.split("\n", 1)[0]!.trim();
  return (firstLine || untitled).slice(0, titleLength);
}

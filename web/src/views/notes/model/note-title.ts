// The title of a note: the text of all its blocks run together (block boundaries leave nothing
// between them, so only code blocks keep line feeds), up to the first line feed, trimmed, cut
// to 50 code units, or "Untitled" when nothing is left.

const untitled = "Untitled";
const titleLength = 50;

export function titleFromText(text: string): string {
  const firstLine = text.split("\n", 1)[0]!.trim();
  return (firstLine || untitled).slice(0, titleLength);
}

/**
 * The title from a note's HTML. The HTML is parsed inside a `template`, whose content is
 * inert: pasted markup such as `<img onerror>` is never attached to the live document, so
 * nothing in it loads or runs.
 */
export function noteTitle(html: string): string {
  const template = document.createElement("template");
  template.innerHTML = html;
  return titleFromText(template.content.textContent ?? "");
}

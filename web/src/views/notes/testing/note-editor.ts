import { Editor } from "@tiptap/core";
import { afterEach } from "vitest";
import { noteExtensions } from "../editor/note-extensions";

const made: Editor[] = [];
afterEach(() => {
  while (made.length) made.pop()!.destroy();
});

/** The real note editor, without a page around it; destroyed after the test. */
export function noteEditor(content = ""): Editor {
  const editor = new Editor({ extensions: noteExtensions(), content });
  made.push(editor);
  return editor;
}

/** Puts the cursor inside the first text that matches. */
export function cursorIn(editor: Editor, text: string, offset = 1): void {
  let at = -1;
  editor.state.doc.descendants((node, pos) => {
    if (at < 0 && node.isText && node.text!.includes(text)) at = pos + node.text!.indexOf(text);
  });
  if (at < 0) throw new Error(`no text ${text}`);
  editor.commands.setTextSelection(at + offset);
}

/** Selects the first text that matches. */
export function select(editor: Editor, text: string): void {
  let at = -1;
  editor.state.doc.descendants((node, pos) => {
    if (at < 0 && node.isText && node.text!.includes(text)) at = pos + node.text!.indexOf(text);
  });
  if (at < 0) throw new Error(`no text ${text}`);
  editor.commands.setTextSelection({ from: at, to: at + text.length });
}

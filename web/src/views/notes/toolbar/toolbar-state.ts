// The toolbar's looks, read from the editing surface: active marks and blocks, the current
// block type and alignment, whether the cursor is in a table or a cell.
import type { Editor } from "@tiptap/core";
import { isInCell, isInTable } from "../extensions/table-cell-background/table-commands";
import type { Alignment, HeadingLevel } from "./actions";

export interface ToolbarState {
  heading: HeadingLevel | 0;
  alignment: Alignment;
  bold: boolean;
  italic: boolean;
  strike: boolean;
  code: boolean;
  highlight: boolean;
  list: boolean;
  blockquote: boolean;
  codeBlock: boolean;
  link: boolean;
  inTable: boolean;
  inCell: boolean;
}

const levels: HeadingLevel[] = [1, 2, 3];

export function toolbarState(editor: Editor): ToolbarState {
  return {
    heading: levels.find((level) => editor.isActive("heading", { level })) ?? 0,
    alignment: editor.isActive({ textAlign: "center" })
      ? "center"
      : editor.isActive({ textAlign: "right" })
        ? "right"
        : "left",
    bold: editor.isActive("bold"),
    italic: editor.isActive("italic"),
    strike: editor.isActive("strike"),
    code: editor.isActive("code"),
    highlight: editor.isActive("highlight"),
    list:
      editor.isActive("bulletList") ||
      editor.isActive("orderedList") ||
      editor.isActive("taskList"),
    blockquote: editor.isActive("blockquote"),
    codeBlock: editor.isActive("codeBlock"),
    link: editor.isActive("link"),
    inTable: isInTable(editor),
    inCell: isInCell(editor),
  };
}

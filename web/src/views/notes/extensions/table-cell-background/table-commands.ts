// The table tools' editing actions. Each first gives the surface the focus back, then acts
// on its selection.
import type { Editor } from "@tiptap/core";
import { CellSelection } from "@tiptap/pm/tables";

export function isInTable(editor: Editor): boolean {
  return editor.isActive("table");
}

export function isInCell(editor: Editor): boolean {
  return editor.isActive("tableCell") || editor.isActive("tableHeader");
}

/** A 3 × 3 table whose first row is header cells; the cursor lands in the first of them. */
export function insertTable(editor: Editor): boolean {
  return editor.chain().focus().insertTable({ rows: 3, cols: 3, withHeaderRow: true }).run();
}

/** On every selected cell, or on the cell at the cursor when no cells are selected. */
export function setCellColor(editor: Editor, color: string | null): boolean {
  return editor.chain().focus().setCellAttribute("backgroundColor", color).run();
}

/** Inside a table: the whole table, whatever is selected. Elsewhere: the selection. */
export function deleteSelection(editor: Editor): boolean {
  if (isInTable(editor) || editor.state.selection instanceof CellSelection) {
    return editor.chain().focus().deleteTable().run();
  }
  return editor.chain().focus().deleteSelection().run();
}

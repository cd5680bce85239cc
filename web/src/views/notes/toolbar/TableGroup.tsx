import type { Editor } from "@tiptap/core";
import {
  ArrowDown,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  Columns3,
  Rows3,
  Trash2,
  type LucideIcon,
} from "lucide-react";
import { ToolbarButton, ToolbarSeparator } from "./ToolbarButton";

type TableAction = (editor: Editor) => boolean;

const rowActions: [string, LucideIcon, TableAction][] = [
  ["Add row above", ArrowUp, (editor) => editor.chain().focus().addRowBefore().run()],
  ["Add row below", ArrowDown, (editor) => editor.chain().focus().addRowAfter().run()],
  ["Delete row", Trash2, (editor) => editor.chain().focus().deleteRow().run()],
];

const columnActions: [string, LucideIcon, TableAction][] = [
  ["Add column left", ArrowLeft, (editor) => editor.chain().focus().addColumnBefore().run()],
  ["Add column right", ArrowRight, (editor) => editor.chain().focus().addColumnAfter().run()],
  ["Delete column", Trash2, (editor) => editor.chain().focus().deleteColumn().run()],
];

function PairButtons({
  editor,
  base: Base,
  actions,
}: {
  editor: Editor;
  base: LucideIcon;
  actions: [string, LucideIcon, TableAction][];
}) {
  return actions.map(([title, Mark, act]) => (
    <ToolbarButton key={title} title={title} onClick={() => act(editor)} className="gap-0.5">
      <Base aria-hidden className="size-3!" />
      <Mark aria-hidden className="size-2.5!" />
    </ToolbarButton>
  ));
}

/** Rows and columns, shown only while the cursor is in a table. */
export function TableGroup({ editor }: { editor: Editor }) {
  return (
    <>
      <ToolbarSeparator />
      <PairButtons editor={editor} base={Rows3} actions={rowActions} />
      <ToolbarSeparator />
      <PairButtons editor={editor} base={Columns3} actions={columnActions} />
    </>
  );
}

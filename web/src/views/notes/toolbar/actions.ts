// What the toolbar's controls do. Each first gives the surface the focus back, then acts on
// its current selection.
import type { Editor } from "@tiptap/core";

export type HeadingLevel = 1 | 2 | 3;
export type Alignment = "left" | "center" | "right";
export type ListKind = "bulletList" | "orderedList" | "taskList";

/** 0 for a paragraph. */
export function chooseBlockType(editor: Editor, level: HeadingLevel | 0): void {
  const chain = editor.chain().focus();
  // A heading of the chosen level turns back into a paragraph.
  (level === 0 ? chain.setParagraph() : chain.toggleHeading({ level })).run();
}

export function chooseAlignment(editor: Editor, alignment: Alignment): void {
  editor.chain().focus().setTextAlign(alignment).run();
}

/** Into that kind of list, also from another kind; out of it when the blocks already are one. */
export function chooseList(editor: Editor, kind: ListKind): void {
  const chain = editor.chain().focus();
  if (kind === "bulletList") chain.toggleBulletList().run();
  else if (kind === "orderedList") chain.toggleOrderedList().run();
  else chain.toggleTaskList().run();
}

/** Exactly the colour already there removes the highlight; any other colour replaces it. */
export function chooseHighlight(editor: Editor, color: string): void {
  const chain = editor.chain().focus();
  (editor.isActive("highlight", { color })
    ? chain.unsetHighlight()
    : chain.setHighlight({ color })
  ).run();
}

export function removeHighlight(editor: Editor): void {
  editor.chain().focus().unsetHighlight().run();
}

/**
 * Asks for an address and links the selection to it. A cancelled or empty answer does
 * nothing; an address the link check refuses changes nothing either.
 */
export function addLink(
  editor: Editor,
  ask: (question: string) => string | null = window.prompt.bind(window),
): void {
  const address = ask("Enter URL:");
  if (!address) return;
  editor.chain().focus().setLink({ href: address }).run();
}

export function insertImage(editor: Editor): void {
  editor.chain().focus().insertImageUpload().run();
}

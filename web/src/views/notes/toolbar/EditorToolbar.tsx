import type { Editor } from "@tiptap/core";
import { useEditorState } from "@tiptap/react";
import {
  AlignCenter,
  AlignLeft,
  AlignRight,
  Bold,
  Code,
  FileCode,
  Heading1,
  Heading2,
  Heading3,
  ImageIcon,
  Italic,
  Link,
  List,
  ListChecks,
  ListOrdered,
  Minus,
  Pilcrow,
  Quote,
  Strikethrough,
  Table,
  Trash2,
  type LucideIcon,
} from "lucide-react";
import { MenuItem } from "../../../components/ui/Menu";
import { deleteSelection, insertTable } from "../extensions/table-cell-background/table-commands";
import {
  addLink,
  chooseAlignment,
  chooseBlockType,
  chooseList,
  insertImage,
  type Alignment,
  type HeadingLevel,
  type ListKind,
} from "./actions";
import { CellColorPanel } from "./CellColorPanel";
import { HighlightPanel } from "./HighlightPanel";
import { TableGroup } from "./TableGroup";
import { ToolbarButton, ToolbarSeparator } from "./ToolbarButton";
import { ToolbarMenu } from "./ToolbarMenu";
import { toolbarState } from "./toolbar-state";

const blockTypes: { level: HeadingLevel | 0; label: string; icon: LucideIcon }[] = [
  { level: 0, label: "Paragraph", icon: Pilcrow },
  { level: 1, label: "Heading 1", icon: Heading1 },
  { level: 2, label: "Heading 2", icon: Heading2 },
  { level: 3, label: "Heading 3", icon: Heading3 },
];

const alignments: { value: Alignment; label: string; icon: LucideIcon }[] = [
  { value: "left", label: "Align left", icon: AlignLeft },
  { value: "center", label: "Align center", icon: AlignCenter },
  { value: "right", label: "Align right", icon: AlignRight },
];

const lists: { kind: ListKind; label: string; icon: LucideIcon }[] = [
  { kind: "bulletList", label: "Bullet list", icon: List },
  { kind: "orderedList", label: "Numbered list", icon: ListOrdered },
  { kind: "taskList", label: "Task list", icon: ListChecks },
];

function Entry({
  icon: Icon,
  label,
  current,
  onSelect,
}: {
  icon: LucideIcon;
  label: string;
  current: boolean;
  onSelect: () => void;
}) {
  return (
    <MenuItem look="toolbar" selected={current} onSelect={onSelect}>
      <Icon aria-hidden className="size-4" />
      {label}
    </MenuItem>
  );
}

/** The formatting toolbar; its looks follow the surface's document and selection. */
export function EditorToolbar({ editor }: { editor: Editor | null }) {
  const state = useEditorState({
    editor,
    selector: ({ editor }) => (editor ? toolbarState(editor) : null),
  });
  if (!editor || !state) return null;

  const block = blockTypes.find((type) => type.level === state.heading)!;
  const alignment = alignments.find((entry) => entry.value === state.alignment)!;
  const mark = (title: string, active: boolean, Icon: LucideIcon, act: () => void) => (
    <ToolbarButton title={title} active={active} onClick={act}>
      <Icon aria-hidden />
    </ToolbarButton>
  );
  const chain = () => editor.chain().focus();

  return (
    <div role="toolbar" aria-label="Formatting" className="flex flex-wrap items-center gap-0.5">
      <ToolbarMenu
        title="Block type"
        active={state.heading !== 0}
        wide
        face={
          <>
            <block.icon aria-hidden />
            <span className="hidden sm:inline">{block.label}</span>
          </>
        }
      >
        {blockTypes.map((type) => (
          <Entry
            key={type.label}
            icon={type.icon}
            label={type.label}
            current={type.level === state.heading}
            onSelect={() => chooseBlockType(editor, type.level)}
          />
        ))}
      </ToolbarMenu>
      <ToolbarSeparator />
      <ToolbarMenu title="Text alignment" face={<alignment.icon aria-hidden />}>
        {alignments.map((entry) => (
          <Entry
            key={entry.value}
            icon={entry.icon}
            label={entry.label}
            current={entry.value === state.alignment}
            onSelect={() => chooseAlignment(editor, entry.value)}
          />
        ))}
      </ToolbarMenu>
      <ToolbarSeparator />
      {mark("Bold", state.bold, Bold, () => chain().toggleBold().run())}
      {mark("Italic", state.italic, Italic, () => chain().toggleItalic().run())}
      {mark("Strikethrough", state.strike, Strikethrough, () => chain().toggleStrike().run())}
      {mark("Inline code", state.code, Code, () => chain().toggleCode().run())}
      <HighlightPanel editor={editor} active={state.highlight} />
      <ToolbarSeparator />
      <ToolbarMenu title="Lists" active={state.list} face={<List aria-hidden />}>
        {lists.map((entry) => (
          <Entry
            key={entry.kind}
            icon={entry.icon}
            label={entry.label}
            current={editor.isActive(entry.kind)}
            onSelect={() => chooseList(editor, entry.kind)}
          />
        ))}
      </ToolbarMenu>
      <ToolbarSeparator />
      {mark("Blockquote", state.blockquote, Quote, () => chain().toggleBlockquote().run())}
      {mark("Code block", state.codeBlock, FileCode, () => chain().toggleCodeBlock().run())}
      <ToolbarButton title="Horizontal rule" onClick={() => chain().setHorizontalRule().run()}>
        <Minus aria-hidden />
      </ToolbarButton>
      <ToolbarSeparator />
      {mark("Add link", state.link, Link, () => addLink(editor))}
      <ToolbarButton
        title="Insert table"
        disabled={state.inTable}
        onClick={() => insertTable(editor)}
      >
        <Table aria-hidden />
      </ToolbarButton>
      <ToolbarButton title="Insert image" onClick={() => insertImage(editor)}>
        <ImageIcon aria-hidden />
      </ToolbarButton>
      {state.inTable && <TableGroup editor={editor} />}
      <ToolbarSeparator />
      <CellColorPanel editor={editor} inCell={state.inCell} />
      <ToolbarButton title="Delete selection" onClick={() => deleteSelection(editor)}>
        <Trash2 aria-hidden />
      </ToolbarButton>
    </div>
  );
}

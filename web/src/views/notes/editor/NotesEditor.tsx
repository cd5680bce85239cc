import { EditorContent, useEditor } from "@tiptap/react";
import { bottomDockClearancePx } from "../../../components/ui/BottomDock";
import { useLayoutEffect, useMemo, useRef, useState } from "react";
import { cx } from "../../../lib/cx";
import type { Note } from "../model/note";
import type { WriteProblem } from "../model/notes-store";
import { EditorToolbar } from "../toolbar/EditorToolbar";
import { noteExtensions } from "./note-extensions";
import { noteSnapshot } from "./note-snapshot";
import { saveProblemText } from "./save-problem";
import { useNoteSaving } from "./useNoteSaving";
import "./notes-content.css";

export interface NotesEditorProps {
  note: Note;
  /** Gets the note as stored after each save. */
  onUpdate?: (note: Note) => void;
  /** Gets the copy a save became when another window had changed the note meanwhile. */
  onCopied?: (copy: Note) => void;
  /** Gets the note's id; without it there is no delete button. */
  onDelete?: (id: string) => void;
  /** False while the note's own creation has not reached the store. */
  stored?: boolean;
  /** A refusal the section met for this note (its creation or deletion). */
  problem?: WriteProblem | null;
  /** Takes the keyboard once its surface exists (a note the user just added). */
  autoFocus?: boolean;
}

const ignore = () => {};

// Notes sit on pages with a search dock over their bottom: the caret is kept above it and its
// fade (a filter chip makes the dock taller), not scrolled only as far as the window's edge,
// where the dock hides the line being typed.
const dockRoom = bottomDockClearancePx + 32;
const clearOfDock = { top: 5, right: 5, bottom: dockRoom, left: 5 };
const clearOfDockThreshold = { top: 0, right: 0, bottom: dockRoom, left: 0 };

/** One note: its editing surface, the toolbar that unfolds over it, and its delete button. */
export function NotesEditor({
  note,
  onUpdate = ignore,
  onCopied = ignore,
  onDelete,
  stored = true,
  problem: sectionProblem = null,
  autoFocus = false,
}: NotesEditorProps) {
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const {
    save,
    problem: saveProblem,
    lastSaved,
    base,
    adopted,
    copies,
  } = useNoteSaving(note, stored, onUpdate, onCopied);
  const extensions = useMemo(noteExtensions, []);

  const editor = useEditor({
    extensions,
    content: note.content,
    // The surface is made once the note is on screen; until then no toolbar shows.
    immediatelyRender: false,
    autofocus: autoFocus ? "end" : false,
    editorProps: {
      attributes: { class: "notes-content", "aria-label": "Note" },
      scrollMargin: clearOfDock,
      scrollThreshold: clearOfDockThreshold,
    },
    onUpdate: ({ editor }) => save(noteSnapshot(editor.state.doc)),
  });

  // The store's copy wins when it differs from the surface; after our own save it is equal.
  // Another window's change waits while this surface is being typed in: the typing's next save
  // then keeps it as a copy, and the surface takes the other window's text (`copies`). A layout
  // effect, so the surface has taken it before the next key: a key typed onto the old text
  // would be saved over the other window's change as if it had been made on it.
  const copiesSeen = useRef(copies);
  useLayoutEffect(() => {
    const afterCopy = copiesSeen.current !== copies;
    copiesSeen.current = copies;
    if (!editor || editor.isDestroyed) return;
    const fromStore = note.content !== base.current && note.content !== lastSaved.current;
    if (!afterCopy && (!fromStore || editor.isFocused)) return;
    if (editor.getHTML() !== note.content) {
      editor.commands.setContent(note.content, { emitUpdate: false });
    }
    adopted(note.content);
  }, [editor, note.content, lastSaved, base, adopted, copies, focused]);

  const unfolded = hovered || focused;
  const problem = saveProblem ?? sectionProblem;
  return (
    <div
      className="relative"
      data-note={note.id}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      // The surface or anything else of the note: a keyboard user who moves from the surface
      // to the toolbar, or into one of its panels, keeps seeing it.
      onFocus={() => setFocused(true)}
      onBlur={(event) => {
        if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setFocused(false);
      }}
    >
      <div
        className={cx(
          "overflow-hidden transition-all duration-200 ease-[cubic-bezier(0.4,0,0.2,1)]",
          unfolded ? "mb-2 max-h-20 opacity-100" : "max-h-0 opacity-0",
        )}
      >
        {editor && (
          <div className="mb-4 border-b border-border bg-background pr-16 pb-3">
            <EditorToolbar editor={editor} />
          </div>
        )}
      </div>
      <EditorContent editor={editor} />
      {problem && (
        <p role="alert" className="mt-2 text-xs text-destructive">
          {saveProblemText[problem]}
        </p>
      )}
      {onDelete && (
        <button
          type="button"
          title="Delete note"
          onClick={() => onDelete(note.id)}
          className={cx(
            "absolute top-0 right-0 cursor-pointer rounded-sm p-1.5 text-xs text-muted-foreground transition-all duration-200",
            "hover:bg-destructive/10 hover:text-destructive",
            unfolded ? "opacity-100" : "opacity-0",
          )}
        >
          Delete
        </button>
      )}
    </div>
  );
}

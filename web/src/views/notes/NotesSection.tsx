import { Plus, StickyNote } from "lucide-react";
import { NotesEditor } from "./editor/NotesEditor";
import { useItemNotes, type NotesItem } from "./useItemNotes";

/** The notes kept on one memory item, each in its own editor. */
export function NotesSection({ item }: { item: NotesItem }) {
  const { notes, problems, unstored, added, add, updated, copied, remove } = useItemNotes(item);
  return (
    <section aria-label="Notes" className="mt-6 border-t border-border pt-6">
      <div className="mb-4 flex items-center justify-between">
        <h3 className="flex items-center gap-2 text-sm font-medium text-foreground">
          <StickyNote aria-hidden className="size-4 text-amber-500" />
          Notes
          {notes.length > 0 && (
            <span className="text-xs font-normal text-muted-foreground">({notes.length})</span>
          )}
        </h3>
        <button
          type="button"
          onClick={add}
          className="flex cursor-pointer items-center gap-1 rounded-sm px-3 py-1.5 text-xs text-muted-foreground transition-colors hover:bg-muted hover:text-foreground"
        >
          <Plus aria-hidden className="size-3.5" />
          Add Note
        </button>
      </div>
      {notes.length > 0 ? (
        <div className="space-y-6">
          {notes.map((note) => (
            <div key={note.id} className="rounded-md bg-muted/20 p-4">
              <NotesEditor
                note={note}
                onUpdate={updated}
                onCopied={copied}
                onDelete={remove}
                stored={!unstored.has(note.id)}
                autoFocus={note.id === added}
                problem={problems[note.id] ?? null}
              />
            </div>
          ))}
        </div>
      ) : (
        <div className="rounded-md bg-muted/10 py-8 text-center">
          <p className="mb-3 text-xs text-muted-foreground">No notes yet for this memory</p>
          <button
            type="button"
            onClick={add}
            className="cursor-pointer text-xs text-primary hover:underline"
          >
            Add your first note
          </button>
        </div>
      )}
    </section>
  );
}

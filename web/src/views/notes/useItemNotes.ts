import { useCallback, useEffect, useRef, useState } from "react";
import type { Note } from "./model/note";
import { notesForItem } from "./model/notes-for-item";
import {
  createNote,
  deleteNote,
  loadNotes,
  notesKey,
  type WriteProblem,
} from "./model/notes-store";

/** The item fields a notes section reads. */
export interface NotesItem {
  snapshot_id?: string | undefined;
  memory_id?: string | undefined;
  episode_id?: string | null | undefined;
}

/**
 * The notes shown for one item: read from the store when the item's ids change, then changed
 * only by this section's own adds, saves and deletes. Refusals are kept per note, so the note
 * they concern can say so; `unstored` holds notes whose creation did not reach the store.
 */
export function useItemNotes(item: NotesItem) {
  const { snapshot_id, memory_id } = item;
  const [notes, setNotes] = useState<Note[]>([]);
  const [problems, setProblems] = useState<Record<string, WriteProblem>>({});
  const [unstored, setUnstored] = useState<ReadonlySet<string>>(new Set());
  // The note the user just added takes the keyboard, so typing can start at once.
  const [added, setAdded] = useState<string | null>(null);

  useEffect(() => {
    setNotes(notesForItem(loadNotes(), { snapshot_id, memory_id }));
    setProblems({});
    setUnstored(new Set());
    setAdded(null);
  }, [snapshot_id, memory_id]);

  // Another window (the same store) saved: the section follows the store. A note whose own
  // creation never reached the store stays shown; each editor decides whether to take the new
  // text now or, while it is being typed in, at its next save.
  useEffect(() => {
    const follow = (event: StorageEvent) => {
      if (event.key !== notesKey && event.key !== null) return;
      const stored = notesForItem(loadNotes(), { snapshot_id, memory_id });
      setNotes((shown) => {
        const kept = shown.filter(
          (note) => unstoredNow.current.has(note.id) && !stored.some((s) => s.id === note.id),
        );
        return [...stored, ...kept];
      });
    };
    window.addEventListener("storage", follow);
    return () => window.removeEventListener("storage", follow);
  }, [snapshot_id, memory_id]);
  const unstoredNow = useRef(unstored);
  unstoredNow.current = unstored;

  const setProblem = (id: string, problem: WriteProblem | undefined) =>
    setProblems(({ [id]: _, ...rest }) => (problem ? { ...rest, [id]: problem } : rest));

  const add = () => {
    const { note, outcome } = createNote({
      memory_id: item.memory_id,
      snapshot_id: item.snapshot_id,
      episode_id: item.episode_id,
    });
    setNotes((shown) => [...shown, note]);
    setAdded(note.id);
    if (!outcome.ok) {
      setProblem(note.id, outcome.problem);
      setUnstored((ids) => new Set(ids).add(note.id));
    }
  };

  const updated = useCallback((note: Note) => {
    setNotes((shown) => shown.map((each) => (each.id === note.id ? note : each)));
    setProblem(note.id, undefined);
    setUnstored((ids) => {
      if (!ids.has(note.id)) return ids;
      const rest = new Set(ids);
      rest.delete(note.id);
      return rest;
    });
  }, []);

  const copied = useCallback((copy: Note) => {
    setNotes((shown) => (shown.some((note) => note.id === copy.id) ? shown : [...shown, copy]));
  }, []);

  const remove = (id: string) => {
    if (!window.confirm("Are you sure you want to delete this note?")) return;
    const outcome = deleteNote(id);
    if (!outcome.ok) {
      setProblem(id, outcome.problem);
      return;
    }
    setNotes((shown) => shown.filter((note) => note.id !== id));
    setProblem(id, undefined);
  };

  return { notes, problems, unstored, added, add, updated, copied, remove };
}

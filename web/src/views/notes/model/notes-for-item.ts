import type { Note } from "./note";

/** The ids of the item a section shows notes for. */
export interface NoteItemIds {
  snapshot_id?: string | undefined;
  memory_id?: string | undefined;
}

/**
 * A snapshot's notes are its own even when other snapshots share its memory; an item without
 * a snapshot shows the notes kept on its memory. Store order is kept.
 */
export function notesForItem(notes: Note[], item: NoteItemIds): Note[] {
  // A record without an id cannot be told apart from others to save it: it stays in the
  // store untouched, but no editor opens on it.
  const named = notes.filter((note) => note.id !== "");
  if (item.snapshot_id) return named.filter((note) => note.snapshot_id === item.snapshot_id);
  if (item.memory_id) return named.filter((note) => note.memory_id === item.memory_id);
  return [];
}

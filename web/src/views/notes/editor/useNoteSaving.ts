import { useCallback, useRef, useState } from "react";
import type { Note } from "../model/note";
import { updateNote, type WriteProblem } from "../model/notes-store";
import type { NoteSnapshot } from "./note-snapshot";

/**
 * Saves a note's document at once, title included. A refused write leaves the change in the
 * surface and reports the problem, which stays until a later save gets through; a note whose
 * creation was refused is added by its first save that succeeds.
 */
export function useNoteSaving(note: Note, stored: boolean, onUpdate: (note: Note) => void) {
  const [problem, setProblem] = useState<WriteProblem | null>(null);
  const latest = useRef({ note, stored, onUpdate });
  latest.current = { note, stored, onUpdate };
  const everSaved = useRef(false);
  const lastSaved = useRef<string | null>(null);

  const save = useCallback(({ html, htmlJson, title }: NoteSnapshot) => {
    const { note, stored, onUpdate } = latest.current;
    const changes = { title, content: html, contentJson: htmlJson };
    const insert = !stored && !everSaved.current;
    const result = updateNote(note.id, changes, insert ? { insertIfMissing: note } : {});
    if (result.status === "refused") {
      setProblem(result.problem);
      return;
    }
    setProblem(null);
    if (result.status === "saved") {
      everSaved.current = true;
      lastSaved.current = html;
      onUpdate(result.note);
    }
  }, []);

  return { save, problem, lastSaved };
}

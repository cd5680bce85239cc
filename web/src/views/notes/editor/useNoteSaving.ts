import { useCallback, useRef, useState } from "react";
import type { Note } from "../model/note";
import { updateNote, type WriteProblem } from "../model/notes-store";
import type { NoteSnapshot } from "./note-snapshot";

/**
 * Saves a note's document at once, title included. A refused write leaves the change in the
 * surface and reports the problem, which stays until a later save gets through; a note whose
 * creation was refused is added by its first save that succeeds.
 */
export function useNoteSaving(
  note: Note,
  stored: boolean,
  onUpdate: (note: Note) => void,
  onCopied: (copy: Note) => void,
) {
  const [problem, setProblem] = useState<WriteProblem | null>(null);
  const latest = useRef({ note, stored, onUpdate, onCopied });
  latest.current = { note, stored, onUpdate, onCopied };
  const everSaved = useRef(false);
  const lastSaved = useRef<string | null>(null);
  // The stored content the surface's text was made on: what the store held when the surface
  // last took it or wrote it. Another window's save in between makes the next save a copy.
  const base = useRef(note.content);
  // Counts the saves that became copies; the surface then takes the store's text at once.
  const [copies, setCopies] = useState(0);

  const save = useCallback(({ html, htmlJson, title }: NoteSnapshot) => {
    const { note, stored, onUpdate, onCopied } = latest.current;
    const changes = { title, content: html, contentJson: htmlJson };
    const insert = !stored && !everSaved.current;
    const result = updateNote(note.id, changes, {
      ...(insert ? { insertIfMissing: note } : {}),
      base: base.current,
    });
    if (result.status === "refused") {
      setProblem(result.problem);
      return;
    }
    setProblem(null);
    if (result.status === "saved") {
      everSaved.current = true;
      lastSaved.current = html;
      base.current = html;
      onUpdate(result.note);
    } else if (result.status === "copied") {
      lastSaved.current = null;
      base.current = result.note.content;
      onUpdate(result.note);
      onCopied(result.copy);
      setCopies((count) => count + 1);
    }
  }, []);

  /** The surface took the store's text. */
  const adopted = useCallback((content: string) => {
    base.current = content;
  }, []);

  return { save, problem, lastSaved, base, adopted, copies };
}

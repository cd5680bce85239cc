// The notes store: one local-storage key holding every note of every item as a JSON array.
// Every operation reads the store afresh, changes it and writes it back whole.
//
// Notes are the only thing the user makes here, so the store never lets a write destroy what
// it could not read: content it cannot read as notes is copied aside once before the next
// write replaces it, a store it cannot read at all is never written, and a refused write is
// reported to the caller (which keeps the change and tries again) instead of being dropped.
import { fromStored, newNoteId, toStored, type Note, type StoredNote } from "./note";
import { singleByteJson } from "./single-byte-json";

export const notesKey = "tavren-notes";
export const unreadableBackupKey = "tavren-notes-unreadable";

/** Why a write did not happen: the storage refused it for space, or storage is unusable. */
export type WriteProblem = "full" | "unavailable";
export type WriteOutcome = { ok: true } | { ok: false; problem: WriteProblem };

const written: WriteOutcome = { ok: true };

type StoreRead =
  | { kind: "notes"; records: StoredNote[] }
  | { kind: "unreadable"; text: string }
  | { kind: "unavailable" };

function isRecord(value: unknown): value is StoredNote {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function parseStore(text: string | null): StoreRead {
  if (!text) return { kind: "notes", records: [] };
  try {
    const value: unknown = JSON.parse(text);
    if (Array.isArray(value) && value.every(isRecord)) return { kind: "notes", records: value };
  } catch {
    // Falls through: not JSON.
  }
  return { kind: "unreadable", text };
}

// The last text read or written and its records. Reading the store afresh costs nothing when
// the text is still the one we have parsed: the comparison is of the very same string.
// Records are never changed in place, so the cached ones can be handed out again.
let parsed: { text: string; records: StoredNote[] } | null = null;
// Each record's stored JSON, made once per record object.
const recordJson = new WeakMap<StoredNote, string>();

function readStore(): StoreRead {
  let text: string | null;
  try {
    text = window.localStorage.getItem(notesKey);
  } catch {
    return { kind: "unavailable" };
  }
  if (parsed && text === parsed.text) return { kind: "notes", records: parsed.records };
  const read = parseStore(text);
  if (read.kind === "notes" && text !== null) parsed = { text, records: read.records };
  return read;
}

/** A record's JSON in ASCII; `content` may come already written (a note's HTML can be large). */
function jsonOf(record: StoredNote, contentJson?: string): string {
  let json = recordJson.get(record);
  if (json !== undefined) return json;
  if (contentJson !== undefined) {
    const marked = singleByteJson(JSON.stringify({ ...record, content: contentMark }));
    const at = marked.indexOf(contentMarkJson);
    // A mark that some other field happens to hold too would be ambiguous: write it all then.
    if (at === marked.lastIndexOf(contentMarkJson)) {
      json = marked.slice(0, at) + contentJson + marked.slice(at + contentMarkJson.length);
    }
  }
  json ??= singleByteJson(JSON.stringify(record));
  recordJson.set(record, json);
  return json;
}

// Stands in for the content while the rest of a record is written.
const contentMark = "\u0000tavren:content\u0000";
const contentMarkJson = JSON.stringify(contentMark);

function storeText(records: StoredNote[], written?: { record: StoredNote; contentJson: string }) {
  let text = "[";
  records.forEach((record, at) => {
    if (at > 0) text += ",";
    text += jsonOf(record, record === written?.record ? written.contentJson : undefined);
  });
  return `${text}]`;
}

function problemOf(error: unknown): WriteProblem {
  const name = error instanceof DOMException ? error.name : "";
  return name === "QuotaExceededError" || name === "NS_ERROR_DOM_QUOTA_REACHED"
    ? "full"
    : "unavailable";
}

function setItem(key: string, value: string): WriteOutcome {
  try {
    window.localStorage.setItem(key, value);
    return written;
  } catch (error) {
    console.error("Failed to save notes:", error);
    return { ok: false, problem: problemOf(error) };
  }
}

/** Keeps unreadable store content under a key of its own, never over an earlier copy. */
function keepUnreadable(text: string): WriteOutcome {
  let key = unreadableBackupKey;
  try {
    const kept = window.localStorage.getItem(key);
    if (kept === text) return written;
    if (kept !== null) key = `${unreadableBackupKey}-${Date.now()}`;
  } catch (error) {
    console.error("Failed to save notes:", error);
    return { ok: false, problem: "unavailable" };
  }
  const outcome = setItem(key, text);
  if (outcome.ok) {
    console.warn(
      `The notes store could not be read as notes; its content was kept under "${key}".`,
    );
  }
  return outcome;
}

function writeRecords(
  read: StoreRead,
  records: StoredNote[],
  written?: { record: StoredNote; contentJson: string },
): WriteOutcome {
  if (read.kind === "unavailable") return { ok: false, problem: "unavailable" };
  if (read.kind === "unreadable") {
    const kept = keepUnreadable(read.text);
    if (!kept.ok) return kept;
  }
  const text = storeText(records, written);
  const outcome = setItem(notesKey, text);
  if (outcome.ok) parsed = { text, records };
  return outcome;
}

function recordsOf(read: StoreRead): StoredNote[] {
  return read.kind === "notes" ? read.records : [];
}

/** Every stored note; none when the key is missing, empty, unreadable or storage is unusable. */
export function loadNotes(): Note[] {
  return recordsOf(readStore()).map(fromStored);
}

/** Writes the list as the whole store. */
export function saveNotes(notes: Note[]): WriteOutcome {
  return writeRecords(readStore(), notes.map(toStored));
}

export interface NewNote {
  memory_id?: string | undefined;
  snapshot_id?: string | undefined;
  episode_id?: string | null | undefined;
  title?: string;
  content?: string;
}

/** The note is made whether or not the write went through; the outcome says which. */
export function createNote(
  input: NewNote,
  now = new Date(),
): { note: Note; outcome: WriteOutcome } {
  const note: Note = {
    id: newNoteId(now),
    title: input.title ?? "Untitled",
    content: input.content ?? "",
    createdAt: now,
    updatedAt: now,
  };
  if (input.memory_id !== undefined) note.memory_id = input.memory_id;
  if (input.snapshot_id !== undefined) note.snapshot_id = input.snapshot_id;
  if (input.episode_id) note.episode_id = input.episode_id;
  const read = readStore();
  const outcome = writeRecords(read, [...recordsOf(read), toStored(note)]);
  return { note, outcome };
}

export type UpdateResult =
  | { status: "saved"; note: Note }
  /**
   * Another window changed the note since `base`: its version stays, and this change was kept
   * as a new note marked as a copy (`copy`), so neither edit is lost.
   */
  | { status: "copied"; note: Note; copy: Note }
  /** Not in the store (deleted meanwhile): nothing was written. */
  | { status: "missing" }
  /** The storage refused the write, or could not be read: the store is as it was. */
  | { status: "refused"; problem: WriteProblem };

export interface NoteChanges {
  title: string;
  content: string;
  /** `content` already written as the store's JSON (see note-snapshot), when at hand. */
  contentJson?: string;
}

/**
 * Replaces a note's title and content. `insertIfMissing` is the note whose own creation the
 * storage refused: it is added now instead of being taken for deleted. `base` is the content
 * the change was made on; when the store holds another by now (a second window saved in
 * between), the stored note is left as it is and the change becomes a marked copy.
 */
export function updateNote(
  id: string,
  changes: NoteChanges,
  options: { insertIfMissing?: Note; now?: Date; base?: string } = {},
): UpdateResult {
  const now = options.now ?? new Date();
  const read = readStore();
  if (read.kind === "unavailable") return { status: "refused", problem: "unavailable" };
  const records = recordsOf(read);
  const at = records.findIndex((record) => record.id === id);
  const { contentJson, ...fields } = changes;
  const stored = at >= 0 ? records[at]! : undefined;
  if (
    stored &&
    options.base !== undefined &&
    stored.content !== options.base &&
    stored.content !== fields.content
  ) {
    const copy = toStored({
      ...fromStored(stored),
      id: newNoteId(now),
      title: fields.title,
      content: copyMark + fields.content,
      createdAt: now,
      updatedAt: now,
      copyOf: id,
    });
    const outcome = writeRecords(read, [...records, copy]);
    return outcome.ok
      ? { status: "copied", note: fromStored(stored), copy: fromStored(copy) }
      : { status: "refused", problem: outcome.problem };
  }
  let updated: StoredNote;
  if (at >= 0) {
    // Spread in place: the record keeps its field order and the fields we do not know.
    updated = { ...records[at], ...fields, updatedAt: now.toISOString() };
  } else if (options.insertIfMissing) {
    updated = toStored({ ...options.insertIfMissing, ...fields, updatedAt: now });
  } else {
    return { status: "missing" };
  }
  const next = at >= 0 ? records.with(at, updated) : [...records, updated];
  const outcome = writeRecords(
    read,
    next,
    contentJson === undefined ? undefined : { record: updated, contentJson },
  );
  return outcome.ok
    ? { status: "saved", note: fromStored(updated) }
    : { status: "refused", problem: outcome.problem };
}

/** Heads a copy made from an edit that met another window's: the user sees which it is. */
export const copyMark =
  "<p><strong>Copy:</strong> edited here while another window changed this note.</p>";

/** Removes the note; writes only when one was removed. */
export function deleteNote(id: string): WriteOutcome {
  const read = readStore();
  const records = recordsOf(read);
  const rest = records.filter((record) => record.id !== id);
  return rest.length === records.length ? written : writeRecords(read, rest);
}

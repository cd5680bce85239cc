// One stored note and its stored JSON form. The stored form keeps the field order of the
// store, ISO times with milliseconds, and every field this program does not know, so a note
// written by a later version comes back out unchanged.

export interface Note {
  id: string;
  /** Derived from the content on every save; "Untitled" until then. Stored, never shown. */
  title: string;
  /** The editing surface's HTML. */
  content: string;
  createdAt: Date;
  updatedAt: Date;
  memory_id?: string;
  snapshot_id?: string;
  episode_id?: string;
  /** Fields this program does not name ride along untouched. */
  [field: string]: unknown;
}

/** A note exactly as it sits in the store's JSON. */
export type StoredNote = Record<string, unknown>;

const knownOrder = [
  "id",
  "title",
  "content",
  "createdAt",
  "updatedAt",
  "memory_id",
  "snapshot_id",
  "episode_id",
] as const;

function storedTime(value: unknown): unknown {
  if (!(value instanceof Date)) return value;
  // toISOString throws on a time that never parsed; such a time is left out instead.
  return Number.isNaN(value.getTime()) ? undefined : value.toISOString();
}

/** The stored form: known fields first in their fixed order, then the others as they came. */
export function toStored(note: Note): StoredNote {
  const stored: StoredNote = {};
  for (const field of knownOrder) {
    const value = storedTime(note[field]);
    if (value !== undefined) stored[field] = value;
  }
  for (const [field, value] of Object.entries(note)) {
    if (!(knownOrder as readonly string[]).includes(field) && value !== undefined) {
      stored[field] = value;
    }
  }
  return stored;
}

/** A note as the views use it; a hand-edited record with odd fields still opens. */
export function fromStored(stored: StoredNote): Note {
  const text = (value: unknown, otherwise: string) =>
    typeof value === "string" ? value : otherwise;
  return {
    ...stored,
    id: text(stored.id, ""),
    title: text(stored.title, "Untitled"),
    content: text(stored.content, ""),
    createdAt: new Date(stored.createdAt as string),
    updatedAt: new Date(stored.updatedAt as string),
  } as Note;
}

/** "note-", the time in milliseconds, "-", nine base-36 characters of a random fraction. */
export function newNoteId(now: Date, random: () => number = Math.random): string {
  return `note-${now.getTime()}-${random().toString(36).substring(2, 11)}`;
}

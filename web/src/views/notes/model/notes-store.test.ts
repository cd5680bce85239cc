import { beforeEach, describe, expect, it, vi } from "vitest";
import {
  createNote,
  deleteNote,
  loadNotes,
  notesKey,
  saveNotes,
  unreadableBackupKey,
  updateNote,
  copyMark,
} from "./notes-store";
import { singleByteJson } from "./single-byte-json";

const stored = () => JSON.parse(localStorage.getItem(notesKey)!) as Record<string, unknown>[];
const at = new Date("2024-01-15T15:05:00Z");

function refuseWrites(name: string) {
  return vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
    throw new DOMException("refused", name);
  });
}

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
});

describe("notes store", () => {
  it("creates notes in the stored field order with millisecond ISO times", () => {
    const { note, outcome } = createNote(
      { memory_id: "m1", snapshot_id: "s1", episode_id: "" },
      at,
    );
    expect(outcome).toEqual({ ok: true });
    expect(note.id).toMatch(/^note-1705331100000-[0-9a-z]{1,9}$/);
    const [record] = stored();
    expect(Object.keys(record!)).toEqual([
      "id",
      "title",
      "content",
      "createdAt",
      "updatedAt",
      "memory_id",
      "snapshot_id",
    ]);
    expect(record).toMatchObject({
      title: "Untitled",
      content: "",
      createdAt: "2024-01-15T15:05:00.000Z",
    });
  });

  it("carries unknown fields and foreign field order through an update", () => {
    localStorage.setItem(
      notesKey,
      JSON.stringify([
        {
          later: { x: 1 },
          id: "n1",
          title: "a",
          content: "<p>a</p>",
          createdAt: "2024-01-01T00:00:00.000Z",
          updatedAt: "2024-01-01T00:00:00.000Z",
        },
      ]),
    );
    const result = updateNote("n1", { title: "b", content: "<p>b</p>" }, { now: at });
    expect(result.status).toBe("saved");
    expect(stored()).toEqual([
      {
        later: { x: 1 },
        id: "n1",
        title: "b",
        content: "<p>b</p>",
        createdAt: "2024-01-01T00:00:00.000Z",
        updatedAt: "2024-01-15T15:05:00.000Z",
      },
    ]);
    expect(Object.keys(stored()[0]!)[0]).toBe("later");
    expect(loadNotes()[0]!.createdAt).toEqual(new Date("2024-01-01T00:00:00.000Z"));
  });

  it.each([
    // The store still holds the base, or already holds this very change: a plain save.
    ["unchanged since", "<p>a</p>", "<p>a</p>", "saved"],
    ["equal to the change", "<p>b</p>", "<p>a</p>", "saved"],
    // Another window saved in between: its note stays, this change becomes a marked copy.
    ["changed by another window", "<p>theirs</p>", "<p>a</p>", "copied"],
  ])("saves a change made on a base the store holds %s as %s", (_, inStore, base, status) => {
    const { note } = createNote({ memory_id: "m", snapshot_id: "s", content: inStore }, at);
    const result = updateNote(note.id, { title: "b", content: "<p>b</p>" }, { base, now: at });
    expect(result.status).toBe(status);
    if (result.status !== "copied") {
      expect(stored().map((record) => record.content)).toEqual(["<p>b</p>"]);
      return;
    }
    expect(result.note.content).toBe("<p>theirs</p>");
    expect(stored()).toEqual([
      expect.objectContaining({ id: note.id, content: "<p>theirs</p>" }),
      expect.objectContaining({
        id: result.copy.id,
        content: copyMark + "<p>b</p>",
        memory_id: "m",
        snapshot_id: "s",
        copyOf: note.id,
      }),
    ]);
    expect(result.copy.id).not.toBe(note.id);
  });

  it("opens hand-edited records with odd fields, and keeps them as they are", () => {
    const odd = [
      { id: "n1", memory_id: "m", content: 42 },
      { memory_id: "m", title: null },
    ];
    localStorage.setItem(notesKey, JSON.stringify(odd));
    expect(loadNotes().map(({ id, title, content }) => ({ id, title, content }))).toEqual([
      { id: "n1", title: "Untitled", content: "" },
      { id: "", title: "Untitled", content: "" },
    ]);
    createNote({ memory_id: "m" });
    expect(stored().slice(0, 2)).toEqual(odd);
  });

  it("writes nothing for an update of a note that is gone, and deletes only what is there", () => {
    createNote({ memory_id: "m" });
    const before = localStorage.getItem(notesKey);
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    expect(updateNote("nope", { title: "x", content: "" })).toEqual({ status: "missing" });
    expect(deleteNote("nope")).toEqual({ ok: true });
    expect(setItem).not.toHaveBeenCalled();
    expect(localStorage.getItem(notesKey)).toBe(before);
    expect(deleteNote(loadNotes()[0]!.id)).toEqual({ ok: true });
    expect(stored()).toEqual([]);
  });

  it.each([
    ["not JSON", "{oops"],
    ["not an array", '{"id":"n1"}'],
    ["an array of other things", '[1, "two", null]'],
  ])("reads %s as no notes and keeps a copy before the next write replaces it", (_, text) => {
    localStorage.setItem(notesKey, text);
    expect(loadNotes()).toEqual([]);
    createNote({ memory_id: "m" });
    expect(localStorage.getItem(unreadableBackupKey)).toBe(text);
    expect(stored()).toHaveLength(1);
    expect(console.warn).toHaveBeenCalledWith(expect.stringContaining(unreadableBackupKey));
  });

  it("never writes over an earlier copy of unreadable content", () => {
    localStorage.setItem(unreadableBackupKey, "first");
    localStorage.setItem(notesKey, "second");
    createNote({});
    expect(localStorage.getItem(unreadableBackupKey)).toBe("first");
    const copies = Object.keys(localStorage).filter((key) =>
      key.startsWith(`${unreadableBackupKey}-`),
    );
    expect(copies.map((key) => localStorage.getItem(key))).toEqual(["second"]);
  });

  it("leaves unreadable content in place when its copy cannot be made", () => {
    localStorage.setItem(notesKey, "{oops");
    refuseWrites("QuotaExceededError");
    expect(createNote({}).outcome).toEqual({ ok: false, problem: "full" });
    vi.mocked(Storage.prototype.setItem).mockRestore();
    expect(localStorage.getItem(notesKey)).toBe("{oops");
  });

  it.each([
    ["QuotaExceededError", "full"],
    ["SecurityError", "unavailable"],
  ])("reports a write refused with %s as %s and leaves the store as it was", (name, problem) => {
    const { note } = createNote({ memory_id: "m" });
    const before = localStorage.getItem(notesKey);
    refuseWrites(name);
    expect(updateNote(note.id, { title: "t", content: "<p>t</p>" })).toEqual({
      status: "refused",
      problem,
    });
    expect(createNote({}).outcome).toEqual({ ok: false, problem });
    expect(saveNotes([])).toEqual({ ok: false, problem });
    vi.mocked(Storage.prototype.setItem).mockRestore();
    expect(localStorage.getItem(notesKey)).toBe(before);
  });

  it("adds a note whose creation was refused on its next successful save", () => {
    refuseWrites("QuotaExceededError");
    const { note } = createNote({ snapshot_id: "s" });
    vi.mocked(Storage.prototype.setItem).mockRestore();
    const result = updateNote(
      note.id,
      { title: "Hi", content: "<p>Hi</p>" },
      { insertIfMissing: note },
    );
    expect(result).toMatchObject({ status: "saved", note: { id: note.id, title: "Hi" } });
    expect(stored().map((record) => record.id)).toEqual([note.id]);
  });

  it("never writes when the store cannot be read at all", () => {
    createNote({ memory_id: "m" });
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("no", "SecurityError");
    });
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    expect(loadNotes()).toEqual([]);
    expect(createNote({}).outcome).toEqual({ ok: false, problem: "unavailable" });
    expect(
      updateNote("x", { title: "", content: "" }, { insertIfMissing: loadNotes()[0] }),
    ).toEqual({
      status: "refused",
      problem: "unavailable",
    });
    expect(setItem).not.toHaveBeenCalled();
  });
});

describe("notes store with the content written ahead", () => {
  it("stores the same text as without it, also when a field holds the stand-in", () => {
    const { note } = createNote({ memory_id: "m" });
    const content = "<p>“quoted” text</p>";
    for (const title of ["plain", "\u0000tavren:content\u0000"]) {
      updateNote(note.id, { title, content, contentJson: singleByteJson(JSON.stringify(content)) });
      const withJson = localStorage.getItem(notesKey);
      updateNote(note.id, { title, content });
      expect(JSON.parse(withJson!)).toEqual(
        JSON.parse(localStorage.getItem(notesKey)!).map((r: Record<string, unknown>) => ({
          ...r,
          updatedAt: expect.any(String),
        })),
      );
      expect(loadNotes()[0]).toMatchObject({ title, content });
    }
  });
});

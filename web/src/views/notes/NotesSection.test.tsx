import type { Editor } from "@tiptap/core";
import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { notesKey } from "./model/notes-store";
import { NotesSection } from "./NotesSection";
import { cursorIn, select } from "./testing/note-editor";

const stored = () => JSON.parse(localStorage.getItem(notesKey) ?? "[]") as Record<string, string>[];

async function surface(index = 0): Promise<Editor> {
  const dom = await waitFor(() => {
    const found = document.querySelectorAll<HTMLElement & { editor?: Editor }>(".notes-content")[
      index
    ];
    if (!found?.editor) throw new Error("no editor yet");
    return found;
  });
  return dom.editor!;
}

function refuseWrites() {
  return vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
    throw new DOMException("full", "QuotaExceededError");
  });
}

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  // jsdom lays nothing out; the editing component asks for boxes when it scrolls.
  Range.prototype.getClientRects = () => [] as unknown as DOMRectList;
  Range.prototype.getBoundingClientRect = () => new DOMRect();
  Element.prototype.scrollIntoView = () => {};
  document.elementFromPoint = () => null;
});

describe("NotesSection", () => {
  it("adds a first note from the empty box and saves what is typed, with its title", async () => {
    render(<NotesSection item={{ snapshot_id: "s1", memory_id: "m1", episode_id: "e1" }} />);
    expect(screen.getByText("No notes yet for this memory")).toBeVisible();
    expect(screen.queryByText("(0)")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Add your first note" }));
    expect(screen.getByText("(1)")).toBeVisible();
    expect(stored()[0]).toMatchObject({
      title: "Untitled",
      content: "",
      snapshot_id: "s1",
      episode_id: "e1",
    });

    const editor = await surface();
    // The added note takes the keyboard.
    await waitFor(() => expect(document.activeElement).toHaveClass("notes-content"));
    expect(document.querySelector("[data-placeholder]")).toHaveAttribute(
      "data-placeholder",
      "Add your notes here...",
    );
    act(() => void editor.commands.insertContent("<p>Meeting</p><p>Agenda</p>"));
    expect(stored()[0]).toMatchObject({
      title: "MeetingAgenda",
      content: "<p>Meeting</p><p>Agenda</p>",
    });
  });

  it("shows only the item's notes, and deletes one only when the dialog is accepted", async () => {
    localStorage.setItem(
      notesKey,
      JSON.stringify([
        {
          id: "n1",
          title: "a",
          content: "<p>first</p>",
          createdAt: "2024-01-01T00:00:00.000Z",
          updatedAt: "2024-01-01T00:00:00.000Z",
          memory_id: "m",
          snapshot_id: "s",
        },
        {
          id: "n2",
          title: "b",
          content: "<p>other</p>",
          createdAt: "2024-01-01T00:00:00.000Z",
          updatedAt: "2024-01-01T00:00:00.000Z",
          memory_id: "m",
          snapshot_id: "t",
        },
      ]),
    );
    render(<NotesSection item={{ snapshot_id: "s", memory_id: "m" }} />);
    expect(await screen.findByText("first")).toBeVisible();
    expect(screen.queryByText("other")).toBeNull();

    const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
    await userEvent.click(screen.getByTitle("Delete note"));
    expect(confirm).toHaveBeenCalledWith("Are you sure you want to delete this note?");
    expect(stored()).toHaveLength(2);
    confirm.mockReturnValue(true);
    await userEvent.click(screen.getByTitle("Delete note"));
    expect(stored().map((note) => note.id)).toEqual(["n2"]);
    expect(screen.getByText("No notes yet for this memory")).toBeVisible();
  });

  it("keeps a refused change in the note, says so there, and saves it with the next change", async () => {
    render(<NotesSection item={{ memory_id: "m" }} />);
    const refusal = refuseWrites();
    await userEvent.click(screen.getByRole("button", { name: "Add Note" }));
    const editor = await surface();
    act(() => void editor.commands.insertContent("kept"));
    expect(screen.getByRole("alert")).toHaveTextContent(/^Not saved: storage is full/);
    expect(editor.getText()).toBe("kept");
    expect(localStorage.getItem(notesKey)).toBeNull();

    refusal.mockRestore();
    act(() => void editor.commands.insertContent("!"));
    await waitFor(() => expect(screen.queryByRole("alert")).toBeNull());
    expect(stored()).toMatchObject([{ title: "kept!", content: "<p>kept!</p>", memory_id: "m" }]);
  });
});

describe("EditorToolbar", () => {
  async function noteWith(content: string) {
    localStorage.setItem(
      notesKey,
      JSON.stringify([
        {
          id: "n",
          title: "",
          content,
          createdAt: "2024-01-01T00:00:00.000Z",
          updatedAt: "2024-01-01T00:00:00.000Z",
          memory_id: "m",
        },
      ]),
    );
    render(<NotesSection item={{ memory_id: "m" }} />);
    const editor = await surface();
    await screen.findByRole("toolbar");
    return editor;
  }
  const button = (name: string) => screen.getByRole("button", { name });

  it("swaps a highlight for another colour and removes it with the same colour", async () => {
    const editor = await noteWith('<p><mark data-color="#fef08a">word</mark></p>');
    select(editor, "word");
    await userEvent.click(button("Highlight text"));
    await userEvent.click(
      within(screen.getByRole("dialog", { name: "Highlight" })).getByTitle("Blue"),
    );
    expect(stored()[0]!.content).toContain('data-color="#bfdbfe"');
    select(editor, "word");
    await userEvent.click(button("Highlight text"));
    await userEvent.click(screen.getByTitle("Blue"));
    expect(stored()[0]!.content).toBe("<p>word</p>");
  });

  it("shows the table group only in a table, where insert table is disabled", async () => {
    const editor = await noteWith("<p>text</p>");
    expect(button("Insert table")).toBeEnabled();
    expect(button("Cell background color")).toBeDisabled();
    expect(screen.queryByRole("button", { name: "Add row above" })).toBeNull();
    cursorIn(editor, "text");
    await userEvent.click(button("Insert table"));
    await waitFor(() => expect(button("Insert table")).toBeDisabled());
    expect(button("Add row above")).toBeVisible();
    await userEvent.click(button("Cell background color"));
    await userEvent.click(screen.getByTitle("Green"));
    expect(stored()[0]!.content).toContain(
      '<th colspan="1" rowspan="1" data-background-color="rgba(144, 238, 144, 0.2)"',
    );
    act(() => void editor.commands.setTextSelection(1));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Add row above" })).toBeNull());
  });

  it.each([
    ["javascript:alert(1)", "<p>site</p>"],
    [
      "example.com/page",
      '<p><a target="_blank" rel="noopener noreferrer nofollow" class="note-link" href="example.com/page">site</a></p>',
    ],
    ["", "<p>site</p>"],
  ])(
    "links the selection to %j through the prompt only when the address passes",
    async (answer, html) => {
      const editor = await noteWith("<p>site</p>");
      select(editor, "site");
      const prompt = vi.spyOn(window, "prompt").mockReturnValue(answer);
      await userEvent.click(button("Add link"));
      expect(prompt).toHaveBeenCalledWith("Enter URL:");
      expect(editor.getHTML()).toBe(html);
    },
  );

  it("keeps the toolbar unfolded while the keyboard is anywhere in the note", async () => {
    await noteWith("<p>text</p>");
    const area = screen.getByRole("toolbar").parentElement!.parentElement!;
    expect(area).toHaveClass("max-h-0");
    act(() => (document.querySelector(".notes-content") as HTMLElement).focus());
    expect(area).toHaveClass("max-h-20");
    act(() => button("Bold").focus());
    expect(area).toHaveClass("max-h-20");
    act(() => button("Bold").blur());
    expect(area).toHaveClass("max-h-0");
  });

  it("turns a heading back into a paragraph from the block type menu", async () => {
    const editor = await noteWith("<h2>Title</h2>");
    cursorIn(editor, "Title");
    await userEvent.click(button("Block type"));
    await userEvent.click(screen.getByRole("menuitemradio", { name: "Heading 2" }));
    expect(editor.getHTML()).toMatch(/^<p>Title<\/p>/);
  });
});

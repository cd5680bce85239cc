import { describe, expect, it } from "vitest";
import { noteEditor } from "../../testing/note-editor";

function paste(editor: ReturnType<typeof noteEditor>, files: File[]): boolean {
  const event = new Event("paste") as ClipboardEvent;
  Object.defineProperty(event, "clipboardData", { value: { files, getData: () => "" } });
  return (
    editor.view.someProp("handlePaste", (handle) =>
      handle(editor.view, event, editor.state.doc.slice(0, 0)),
    ) ?? false
  );
}

describe("pictures pasted into a note", () => {
  it("become an image block holding the file's bytes; other files are left to the editor", async () => {
    const editor = noteEditor("<p>before</p>");
    editor.commands.setTextSelection(7);
    expect(paste(editor, [new File(["text"], "a.txt", { type: "text/plain" })])).toBe(false);
    expect(
      paste(editor, [
        new File([new Uint8Array([137, 80, 78, 71])], "a.png", { type: "image/png" }),
      ]),
    ).toBe(true);
    await expect.poll(() => editor.getHTML()).toContain('data-image-upload="true"');
    expect(editor.getHTML()).toContain('src="data:image/png;base64,iVBORw=="');
  });
});

import { describe, expect, it } from "vitest";
import { noteTitle } from "../model/note-title";
import { noteEditor } from "../testing/note-editor";
import { noteSnapshot } from "./note-snapshot";

const png = "data:image/png;base64,iVBORw0KGgo=";

describe("noteSnapshot", () => {
  it.each([
    ["empty", ""],
    ["blocks run together", "<p>Meeting</p><p>Agenda</p>"],
    ["code block", "<pre><code>alpha\nbeta</code></pre>"],
    ["hard break and marks", "<p><strong>a</strong><br>b “c” —</p>"],
    ["white space", "<p>   </p>"],
    ["long", `<h1>${"é".repeat(80)}</h1>`],
    [
      "table, task list and picture",
      `<table><tr><th>h</th><td>c</td></tr></table><ul data-type="taskList"><li data-type="taskItem" data-checked="true"><p>done</p></li></ul><img src="${png}" data-image-upload="true" width="10">`,
    ],
  ])("%s: the HTML, its JSON and the title the HTML gives", (_, content) => {
    const editor = noteEditor(content);
    const html = editor.getHTML();
    const snapshot = noteSnapshot(editor.state.doc);
    expect(snapshot.html).toBe(html);
    expect(JSON.parse(snapshot.htmlJson)).toBe(html);
    expect(snapshot.htmlJson).toMatch(/^[\x00-\x7f]*$/);
    expect(snapshot.title).toBe(noteTitle(html));
  });

  it("follows an edit of a block it has seen before", () => {
    const editor = noteEditor("<p>one</p><p>two</p>");
    noteSnapshot(editor.state.doc);
    editor.commands.insertContentAt(1, "x");
    expect(noteSnapshot(editor.state.doc).html).toBe("<p>xone</p><p>two</p>");
  });
});

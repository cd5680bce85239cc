import { describe, expect, it } from "vitest";
import {
  insertTable,
  setCellColor,
  deleteSelection,
} from "../extensions/table-cell-background/table-commands";
import { cursorIn, noteEditor, select } from "../testing/note-editor";

const png = "data:image/png;base64,iVBORw0KGgo=";

describe("stored forms read back unchanged", () => {
  it.each([
    // Styles are written by the web view, which ends each with a semicolon and gives colours as rgb().
    [
      "paragraph with alignments",
      '<p style="text-align: left;">a</p><p style="text-align: center;">b</p><h2 style="text-align: right;">c</h2><p>d</p>',
    ],
    ["marks", "<p><strong>b</strong><em>i</em><s>s</s><u>u</u><code>c</code></p>"],
    [
      "highlight",
      '<p><mark data-color="#fef08a" style="background-color: rgb(254, 240, 138); color: inherit;">x</mark></p>',
    ],
    [
      "link",
      '<p><a target="_blank" rel="noopener noreferrer nofollow" class="note-link" href="https://example.com">x</a></p>',
    ],
    [
      "code block, quote, rule, break",
      "<pre><code>a\nb</code></pre><blockquote><p>q<br>r</p></blockquote><hr><p></p>",
    ],
    ["lists", '<ul><li><p>a</p></li></ul><ol start="3"><li><p>b</p></li></ol>'],
    [
      "task list with a nested list",
      '<ul data-type="taskList"><li data-checked="true" data-type="taskItem"><label><input type="checkbox" checked="checked"><span></span></label><div><p>done</p><ul data-type="taskList"><li data-checked="false" data-type="taskItem"><label><input type="checkbox"><span></span></label><div><p>inner</p></div></li></ul></div></li></ul>',
    ],
    [
      "picture with width and height",
      `<img src="${png}" class="editor-image" data-image-upload="true" width="320" height="200"><p></p>`,
    ],
    [
      "picture with width only",
      `<img src="${png}" class="editor-image" data-image-upload="true" width="400"><p></p>`,
    ],
    ["empty placeholder", '<div data-type="image-upload" uploading="false"></div><p></p>'],
    [
      "table with colours and widths",
      '<table style="width: 230px;"><colgroup><col style="width: 120px;"><col style="width: 110px;"></colgroup><tbody><tr><th colspan="1" rowspan="1" colwidth="120" data-background-color="rgba(135, 206, 235, 0.2)" style="background-color: rgba(135, 206, 235, 0.2);"><p>h</p></th><th colspan="1" rowspan="1" colwidth="110"><p></p></th></tr><tr><td colspan="1" rowspan="1" colwidth="120"><p>c</p></td><td colspan="1" rowspan="1" colwidth="110" data-background-color="rgba(255, 99, 71, 0.2)" style="background-color: rgba(255, 99, 71, 0.2);"><p></p></td></tr></tbody></table><p></p>',
    ],
    [
      "table with one set width counts 25 for the others",
      '<table style="min-width: 125px;"><colgroup><col style="width: 100px;"><col style="min-width: 25px;"></colgroup><tbody><tr><td colspan="1" rowspan="1" colwidth="100"><p></p></td><td colspan="1" rowspan="1"><p></p></td></tr></tbody></table><p></p>',
    ],
  ])("%s", (_, html) => {
    expect(noteEditor(html).getHTML()).toBe(html);
  });

  it("stores an emptied document as one empty paragraph", () => {
    const editor = noteEditor("<p>gone</p>");
    editor.commands.clearContent(true);
    expect(editor.getHTML()).toBe("<p></p>");
  });
});

describe("reading pictures", () => {
  it("keeps width without height, and clears a read left unfinished", () => {
    const editor = noteEditor(
      `<img src="${png}" data-image-upload="" width="400"><div data-type="image-upload" uploading="true"></div>`,
    );
    const blocks: Record<string, unknown>[] = [];
    editor.state.doc.descendants((node) => {
      if (node.type.name === "imageUpload") blocks.push(node.attrs);
    });
    expect(blocks).toEqual([
      { src: png, uploading: false, width: 400, height: null },
      { src: null, uploading: false, width: null, height: null },
    ]);
  });

  it.each([
    [
      "a data address without the image block mark",
      `<p>a</p><img src="${png}"><p>b</p>`,
      "<p>a</p><p>b</p>",
    ],
    [
      "a web address",
      '<img src="https://example.com/a.png">',
      '<img class="editor-image" src="https://example.com/a.png">',
    ],
  ])("a plain img with %s", (_, html, stored) => {
    expect(noteEditor(html).getHTML()).toBe(stored);
  });

  it("reads a cell's colour from its style alone", () => {
    const html = noteEditor(
      '<table><tr><td style="background-color: rgb(1, 2, 3)">x</td></tr></table>',
    ).getHTML();
    expect(html).toContain(
      'data-background-color="rgb(1, 2, 3)" style="background-color: rgb(1, 2, 3);"',
    );
  });
});

describe("editing", () => {
  it("turns a heading of the chosen level back into a paragraph", () => {
    const editor = noteEditor("<h2>Title</h2><p></p>");
    cursorIn(editor, "Title");
    editor.chain().toggleHeading({ level: 2 }).run();
    expect(editor.getHTML()).toBe("<p>Title</p><p></p>");
    editor.chain().toggleHeading({ level: 3 }).run();
    expect(editor.getHTML()).toBe("<h3>Title</h3><p></p>");
  });

  it("refuses a link with a script scheme and takes a bare host", () => {
    const editor = noteEditor("<p>word</p>");
    select(editor, "word");
    expect(editor.commands.setLink({ href: "javascript:alert(1)" })).toBe(false);
    expect(editor.getHTML()).toBe("<p>word</p>");
    expect(editor.commands.setLink({ href: "example.com/page" })).toBe(true);
    expect(editor.getHTML()).toContain('href="example.com/page"');
  });

  it("drops script links from pasted or stored HTML", () => {
    const editor = noteEditor(
      '<p><a href="javascript:alert(1)">x</a> <a href=" &#1;javascript:alert(1)">y</a></p>',
    );
    expect(editor.getHTML()).toBe("<p>x y</p>");
  });

  it("inserts a 3 by 3 table with a header row and the cursor in its first header cell", () => {
    const editor = noteEditor("<p></p>");
    insertTable(editor);
    const html = editor.getHTML();
    expect(html.match(/<th /g)).toHaveLength(3);
    expect(html.match(/<td /g)).toHaveLength(6);
    expect(editor.state.selection.$from.parent.type.name).toBe("paragraph");
    expect(editor.state.selection.$from.node(-1).type.name).toBe("tableHeader");
    expect(editor.state.selection.$from.index(-2)).toBe(0);
  });

  it("colours the cell at the cursor and clears it again without a trace", () => {
    const editor = noteEditor("<table><tr><th>h</th></tr><tr><td>c</td></tr></table>");
    cursorIn(editor, "h");
    setCellColor(editor, "rgba(135, 206, 235, 0.2)");
    expect(editor.getHTML()).toContain(
      '<th colspan="1" rowspan="1" data-background-color="rgba(135, 206, 235, 0.2)" style="background-color: rgba(135, 206, 235, 0.2);">',
    );
    setCellColor(editor, null);
    expect(editor.getHTML()).not.toMatch(/background/);
  });

  it.each([
    [
      "a word in a cell removes the whole table",
      "<p>before</p><table><tr><td>cell word</td></tr></table>",
      "word",
      "<p>before</p><p></p>",
    ],
    ["a selection outside a table removes only it", "<p>keep this</p>", " this", "<p>keep</p>"],
  ])("Delete selection: %s", (_, html, selected, after) => {
    const editor = noteEditor(html);
    select(editor, selected);
    deleteSelection(editor);
    expect(editor.getHTML()).toBe(after);
  });
});

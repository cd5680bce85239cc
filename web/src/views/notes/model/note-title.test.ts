import { describe, expect, it } from "vitest";
import { noteTitle } from "./note-title";

describe("noteTitle", () => {
  it.each([
    ["an empty note", "", "Untitled"],
    ["white space only", "<p>   </p><p>\t</p>", "Untitled"],
    ["blocks run together", "<p>Meeting</p><p>Agenda</p>", "MeetingAgenda"],
    ["a code block up to its line feed", "<pre><code>alpha\nbeta</code></pre><p>x</p>", "alpha"],
    ["80 characters cut to 50", `<p>${"a".repeat(80)}</p>`, "a".repeat(50)],
    ["trimmed before the cut", `<p>   ${"b".repeat(60)}</p>`, "b".repeat(50)],
    ["entities decoded", "<p>Tom &amp; Jerry</p>", "Tom & Jerry"],
  ])("%s", (_, html, title) => {
    expect(noteTitle(html)).toBe(title);
  });

  it("runs nothing in the HTML it reads", () => {
    const ran = ((window as unknown as { ran?: boolean }).ran = false);
    expect(noteTitle('<img src="x" onerror="window.ran = true"><p>Safe</p>')).toBe("Safe");
    expect(ran).toBe(false);
    expect(document.querySelector("img")).toBeNull();
  });
});

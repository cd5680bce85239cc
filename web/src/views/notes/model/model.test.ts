import { describe, expect, it } from "vitest";
import { isAllowedLinkAddress } from "./link-address";
import type { Note } from "./note";
import { notesForItem } from "./notes-for-item";
import { singleByteJson } from "./single-byte-json";

const note = (id: string, ids: Partial<Note>) =>
  ({ id, title: "", content: "", createdAt: new Date(), updatedAt: new Date(), ...ids }) as Note;

describe("notesForItem", () => {
  const notes = [
    note("a", { memory_id: "m", snapshot_id: "s1" }),
    note("b", { memory_id: "m" }),
    note("c", { memory_id: "m", snapshot_id: "s2" }),
    note("d", { snapshot_id: "s1" }),
    note("", { memory_id: "m", snapshot_id: "s1" }),
  ];
  it.each([
    [
      "a snapshot: its own notes only, even on a shared memory",
      { memory_id: "m", snapshot_id: "s1" },
      ["a", "d"],
    ],
    ["a memory without a snapshot: every note on that memory", { memory_id: "m" }, ["a", "b", "c"]],
    ["neither id: none", {}, []],
  ])("%s", (_, item, ids) => {
    expect(notesForItem(notes, item).map((n) => n.id)).toEqual(ids);
  });
});

describe("isAllowedLinkAddress", () => {
  it.each([
    ["https://example.com", true],
    ["mailto:a@b.c", true],
    ["XMPP:me@chat", true],
    ["example.com/path", true],
    ["/relative", true],
    ["javascript:alert(1)", false],
    [" JavaScript:alert(1)", false],
    ["java\tscript:alert(1)", false],
    ["\u0001javascript:alert(1)", false],
    ["data:text/html,<b>x</b>", false],
    ["vbscript:msgbox", false],
    ["", false],
  ])("%j → %s", (address, allowed) => {
    expect(isAllowedLinkAddress(address)).toBe(allowed);
  });
});

describe("singleByteJson", () => {
  it.each([
    ["ASCII, untouched", { t: "plain <p>text</p>" }],
    ["typography, accents, emoji and a lone surrogate", { t: "“quoted” — café 😀 \ud800 ½" }],
  ])("%s: reads back to the same values in ASCII alone", (_, value) => {
    const json = singleByteJson(JSON.stringify(value));
    expect(json).toMatch(/^[\x00-\x7f]*$/);
    expect(JSON.parse(json)).toEqual(value);
  });
});

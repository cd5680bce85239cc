import { describe, expect, it } from "vitest";
import { desktopShortcutText, recordedPress, type KeyPress } from "./shortcut-text";

describe("desktopShortcutText", () => {
  it.each([
    ["Command+Option+N", "Super+Alt+N"],
    [" cmd + OPTION + n ", "Super+Alt+N"],
    ["shift+ctrl+space", "Ctrl+Shift+Space"],
    ["alt+esc", "Alt+Escape"],
    ["command+n+m", "Super+M"],
    ["N", "N"],
    ["Super+Alt+F1", "Super+Alt+F1"],
    // Nothing the host could read: shown as stored.
    ["command+option", "command+option"],
    ["command++n", "command++n"],
    ["", ""],
  ])("%j reads %j", (stored, shown) => {
    expect(desktopShortcutText(stored)).toBe(shown);
  });
});

const press = (over: Partial<KeyPress>): KeyPress => ({
  key: "",
  code: "",
  metaKey: false,
  ctrlKey: false,
  altKey: false,
  shiftKey: false,
  ...over,
});

describe("recordedPress", () => {
  it.each([
    [press({ key: "n", code: "KeyN", metaKey: true, altKey: true }), "Super+Alt+N"],
    // Shift changes the character, not the key.
    [press({ key: "Ñ", code: "KeyN", ctrlKey: true, shiftKey: true }), "Ctrl+Shift+N"],
    [press({ key: "@", code: "Digit2", altKey: true, shiftKey: true }), "Alt+Shift+2"],
    [press({ key: " ", code: "Space", ctrlKey: true }), "Ctrl+Space"],
    [press({ key: "Escape", code: "Escape", altKey: true }), "Alt+Escape"],
    // Keys the host may refuse are still recorded, so the host can say why.
    [press({ key: "F1", code: "F1", metaKey: true }), "Super+F1"],
  ])("names the combination %#", (event, text) => {
    expect(recordedPress(event)).toEqual({ kind: "combination", text });
  });

  it("calls the change off on Escape alone", () => {
    expect(recordedPress(press({ key: "Escape", code: "Escape" }))).toEqual({ kind: "cancel" });
  });

  it.each([
    press({ key: "Alt", code: "AltLeft", altKey: true }),
    press({ key: "Meta", code: "MetaLeft", metaKey: true }),
    press({ key: "n", code: "KeyN" }),
    press({ key: "N", code: "KeyN", shiftKey: true }),
  ])("keeps listening on a modifier alone or a key without one %#", (event) => {
    expect(recordedPress(event)).toEqual({ kind: "incomplete" });
  });
});

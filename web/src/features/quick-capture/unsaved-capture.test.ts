import { afterEach, describe, expect, it } from "vitest";
import {
  keepUnsavedCapture,
  readUnsavedCapture,
  reasonText,
  unsavedCaptureKey,
} from "./unsaved-capture";

afterEach(() => localStorage.clear());

describe("the unsaved capture", () => {
  it.each([
    ["nothing stored", null],
    ["not JSON", "{"],
    ["another shape", '["text"]'],
    ["an empty text", '{"text":"","reason":"x"}'],
    ["a reason that is not text", '{"text":"a","reason":5}'],
  ])("reads as none from %s", (_, stored) => {
    if (stored !== null) localStorage.setItem(unsavedCaptureKey, stored);
    expect(readUnsavedCapture()).toBeNull();
  });

  it("comes back as kept, and goes with null or an empty text", () => {
    keepUnsavedCapture({ text: "a thought", reason: "disk full" });
    expect(readUnsavedCapture()).toEqual({ text: "a thought", reason: "disk full" });
    keepUnsavedCapture({ text: "", reason: "disk full" });
    expect(readUnsavedCapture()).toBeNull();
    keepUnsavedCapture({ text: "b", reason: "r" });
    keepUnsavedCapture(null);
    expect(localStorage.getItem(unsavedCaptureKey)).toBeNull();
  });

  it.each([
    ["cannot open x: Is a directory", "cannot open x: Is a directory"],
    [new Error("offline"), "offline"],
    ["  ", "the host gave no reason"],
    [{ code: 5 }, "the host gave no reason"],
  ])("gives the reason of %j as %j", (error, text) => {
    expect(reasonText(error)).toBe(text);
  });
});

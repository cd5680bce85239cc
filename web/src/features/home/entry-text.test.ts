import { describe, expect, it } from "vitest";
import type { Snapshot } from "../../client";
import { entryDate, entryTitle, highlightDate, thumbnailAlt } from "./entry-text";

describe("the entry title", () => {
  it.each<[string, Snapshot, string]>([
    ["its title", { title: "Reading notes", summary: "Other" }, "Reading notes"],
    ["an empty title: the summary's first line", { title: "", summary: "First\nSecond" }, "First"],
    ["no title: the first line of a Windows summary", { summary: "First\r\nSecond" }, "First"],
    [
      "a summary that begins with a line break",
      { title: "", summary: "\nSecond" },
      "Untitled Memory",
    ],
    ["neither title nor summary", {}, "Untitled Memory"],
  ])("%s", (_, snapshot, title) => {
    expect(entryTitle(snapshot)).toBe(title);
  });

  it("the thumbnail is described by the title alone, or as a memory", () => {
    expect(thumbnailAlt({ title: "Deck", summary: "x" })).toBe("Deck");
    expect(thumbnailAlt({ summary: "Only a summary" })).toBe("Memory");
  });
});

describe("the two date formats, in local time", () => {
  // Built from local parts, so the expected text holds in any time zone.
  const local = (...parts: [number, number, number, number, number]) =>
    new Date(...parts).toISOString();

  it.each<[string, string | undefined, string, string]>([
    ["an afternoon", local(2024, 0, 5, 15, 7), "Jan 5, 3:07 PM", "Jan 5"],
    ["just after midnight", local(2024, 11, 31, 0, 0), "Dec 31, 12:00 AM", "Dec 31"],
    ["noon", local(2024, 6, 14, 12, 30), "Jul 14, 12:30 PM", "Jul 14"],
    ["no timestamp", undefined, "", ""],
    ["an empty timestamp", "", "", ""],
    ["a timestamp that does not parse", "not a date", "", ""],
  ])("%s", (_, timestamp, line, header) => {
    expect(entryDate(timestamp)).toBe(line);
    expect(highlightDate(timestamp)).toBe(header);
  });
});

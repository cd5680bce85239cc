import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { UploadPlaceholder } from "./UploadPlaceholder";

afterEach(() => vi.restoreAllMocks());

describe("UploadPlaceholder", () => {
  it.each([
    { uploading: false, key: "Enter", opens: true },
    { uploading: false, key: " ", opens: true },
    { uploading: true, key: "Enter", opens: false },
    { uploading: true, key: " ", opens: false },
  ])("%#: key $key while uploading is $uploading: opens the file dialog: $opens", (c) => {
    const opened = vi.spyOn(HTMLInputElement.prototype, "click").mockImplementation(() => {});
    render(<UploadPlaceholder uploading={c.uploading} update={() => {}} remove={() => {}} />);
    const block = screen.getByRole("button", { name: "Choose a picture" });
    const outer = vi.fn();
    block.parentElement!.addEventListener("keydown", outer);

    const event = fireEvent.keyDown(block, { key: c.key });
    expect(opened).toHaveBeenCalledTimes(c.opens ? 1 : 0);
    // Taken either way: the editor around the block never turns the key into an edit.
    expect(event).toBe(false);
    expect(outer).not.toHaveBeenCalled();
  });

  it("opens no dialog for a click that reaches the block while it reads", () => {
    const opened = vi.spyOn(HTMLInputElement.prototype, "click").mockImplementation(() => {});
    render(<UploadPlaceholder uploading update={() => {}} remove={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Choose a picture" }));
    expect(opened).not.toHaveBeenCalled();
  });
});

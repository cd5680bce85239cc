import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { fakeFetch, jsonAnswer } from "../../client/testing/fake-fetch";
import { onForgotten } from "../../lib/data/forgotten-memories";
import { DeleteMemory } from "./DeleteMemory";

const record = { snapshot_id: "s/1", title: "Reading the release notes" };

async function askToDelete(answer: Parameters<typeof fakeFetch>[0]) {
  const fake = fakeFetch(answer);
  vi.stubGlobal("fetch", fake.fetch);
  const heard = vi.fn();
  const stop = onForgotten(heard);
  const user = userEvent.setup();
  render(<DeleteMemory record={record} />);
  await user.click(screen.getByRole("button", { name: "Delete this memory" }));
  const dialog = screen.getByRole("alertdialog", { name: "Delete this memory?" });
  expect(dialog).toHaveTextContent("“Reading the release notes” goes from your memories");
  await user.click(within(dialog).getByRole("button", { name: "Delete" }));
  return { fake, heard, stop, dialog };
}

describe("Delete this memory", () => {
  it.each([
    ["deleted", () => jsonAnswer({ deleted: 1 })],
    // Deleted already (another window, a second press): gone all the same.
    ["already gone", () => jsonAnswer({ detail: "Snapshot not found" }, 404)],
  ])("%s: the dialog closes and the pages hear of it", async (_, answer) => {
    const { fake, heard, stop } = await askToDelete(answer);
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(heard).toHaveBeenCalledWith({ kind: "snapshot", snapshotId: "s/1" });
    expect(fake.requests[0]).toMatchObject({
      url: "http://127.0.0.1:8000/snapshots/s%2F1",
      init: { method: "DELETE" },
    });
    stop();
  });

  it.each([
    ["refused", () => jsonAnswer({ detail: "Origin not allowed" }, 403), "Origin not allowed"],
    [
      "unreachable",
      () => Promise.reject(new TypeError("Failed to fetch")),
      "Memory service not reachable",
    ],
  ])("%s: the dialog says so and nothing is dropped", async (_, answer, why) => {
    const { heard, stop, dialog } = await askToDelete(answer);
    expect(await within(dialog).findByRole("alert")).toHaveTextContent(
      `Nothing was deleted: ${why}`,
    );
    expect(heard).not.toHaveBeenCalled();
    stop();
  });
});

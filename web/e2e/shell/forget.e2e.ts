// Forgetting a span from the settings: the count the service gives, however small, and a plain
// failure from a service that has no forgetting at all.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useApp } from "../support/app";

const app = useApp({ service: "demo" });

async function forgetTheLastQuarterHour(page: Page) {
  await page.goto(app.url("/home"));
  await page.getByRole("button", { name: "Settings" }).click();
  const popover = page.getByRole("dialog", { name: "Settings" });
  await popover.getByRole("button", { name: "Forget the last 15 minutes" }).click();
  const dialog = page.getByRole("alertdialog", { name: "Forget the last 15 minutes?" });
  await dialog.getByRole("button", { name: "Forget" }).click();
  return { popover, dialog };
}

describe("forgetting the last 15 minutes", () => {
  it("says how many moments went, none included", async () => {
    const page = await app.newPage();
    const { popover } = await forgetTheLastQuarterHour(page);
    // The popover's other sections can show a status of their own while they load.
    const done = popover.getByRole("status").filter({ hasText: "Forgot" });
    await done.waitFor();
    expect(await done.textContent()).toMatch(/^Forgot \d+ moments?\.$/);
    expect(app.service.requestsTo("/snapshots?start=")).toEqual([
      expect.objectContaining({ method: "DELETE" }),
    ]);
  });

  it("says nothing was forgotten when the service has no such route", async () => {
    const page = await app.newPage();
    await app.service.failNext(page, "/snapshots", {
      status: 404,
      message: "Not Found",
      method: "DELETE",
    });
    const { popover, dialog } = await forgetTheLastQuarterHour(page);
    const failure = dialog.getByRole("alert");
    await failure.waitFor();
    expect(await failure.textContent()).toBe(
      "Nothing was forgotten: This memory service can't forget moments",
    );
    expect(await popover.getByRole("status").filter({ hasText: "Forgot" }).count()).toBe(0);
  });
});

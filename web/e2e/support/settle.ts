import type { Page } from "playwright-core";

/**
 * Resolves once the page has done what it had queued: its fonts loaded, two frames drawn (so
 * layout, resize observers and what they start have run) and the tasks queued by then. For a
 * check that something does *not* happen, in place of a sleep that a busy machine can outlast
 * before the page has even handled the input. Not for a page whose clock the test installed.
 */
export function settled(page: Page): Promise<void> {
  return page.evaluate(async () => {
    await document.fonts.ready;
    for (let frame = 0; frame < 2; frame++) await new Promise(requestAnimationFrame);
    await new Promise((done) => setTimeout(done, 0));
  });
}

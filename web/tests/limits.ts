/**
 * The one time limit of the web tests, unit and e2e alike: a test (or a file's set-up) that
 * takes longer has hung. Nothing is timed against it. Page walks wait for what they need
 * (findBy*, waitFor, expect.poll, Playwright's waits) and never sleep; each such wait may take
 * all but the last few seconds of the limit, so one that never holds reports what it waited
 * for before the test itself is stopped. Generous, since the machine may be busy with much else
 * (scripts/load-check runs the suites with every processor kept busy).
 */
export const testLimitMs = 60_000;

/** What one wait inside a test may take. */
export const waitLimitMs = testLimitMs - 5_000;

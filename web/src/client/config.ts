// Where the memory service lives. Fixed at build time; nothing changes it while a page runs.

export const defaultBaseUrl = "http://127.0.0.1:8000";

/** The configured address, or the local service when the setting is absent or blank. */
export function resolveBaseUrl(setting: string | null | undefined): string {
  const value = setting?.trim();
  return value ? value : defaultBaseUrl;
}

/** The build's `NEXT_PUBLIC_TAVREN_API_URL`, resolved. */
export function configuredBaseUrl(): string {
  return resolveBaseUrl(import.meta.env.NEXT_PUBLIC_TAVREN_API_URL);
}

/**
 * A read that has had no answer for this long fails as a service that does not answer, so no
 * view spins for long. The service is local: its slowest answers (a search over a year of
 * moments on a busy machine) take well under a second, so this leaves room for a machine that
 * is far busier still.
 */
export const requestTimeLimitMs = 10_000;

/**
 * A request that changes what the service holds waits longer: forgetting a day may wait for the
 * recorder's write and removes files, and cutting it short would report as undone what the
 * service goes on to do.
 */
export const controlTimeLimitMs = 30_000;

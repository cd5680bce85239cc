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

/** A request that has had no answer for this long fails, so no view spins forever. */
export const requestTimeLimitMs = 30_000;

import { isServiceUnreachable } from "../../client";

/** What a page knows when no service answered: where it was looked for, and how to ask again. */
export interface Unreachable {
  address: string;
  retry: () => void;
}

/** The unreachable state `error` calls for, or null when the failure came from an answer. */
export function unreachableFrom(error: unknown, retry: () => void): Unreachable | null {
  return isServiceUnreachable(error) ? { address: error.address, retry } : null;
}

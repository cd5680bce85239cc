import { createContext, useContext } from "react";
import type { Recorder } from "./use-recorder";

export const RecorderContext = createContext<Recorder | null>(null);

/** The header's recorder; null outside the shell (documents without a header). */
export function useRecorderContext(): Recorder | null {
  return useContext(RecorderContext);
}

import { createContext, useContext, type ReactNode } from "react";
import { useRecorder, type Recorder } from "./use-recorder";

const RecorderContext = createContext<Recorder | null>(null);

/** One look at the recorder for everything in the header: its dot and the settings. */
export function RecorderProvider({ children }: { children: ReactNode }) {
  const recorder = useRecorder();
  return <RecorderContext.Provider value={recorder}>{children}</RecorderContext.Provider>;
}

/** The header's recorder; null outside the provider. */
export function useRecorderContext(): Recorder | null {
  return useContext(RecorderContext);
}

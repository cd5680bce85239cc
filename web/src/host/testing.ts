// A recording stand-in for the host, for unit tests and browser flows.
import { setHostBridge, type HostBridge } from "./bridge";

export interface RecordedCall {
  command: string;
  args: Record<string, unknown>;
}

/** Answers one command: return a value to resolve with it, throw a value to reject with it. */
export type Responder = (args: Record<string, unknown>) => unknown;

export interface RecordingBridge extends HostBridge {
  /** Every call in order. */
  readonly calls: RecordedCall[];
  /** Sets how a command answers from now on (unanswered commands resolve with `null`). */
  respond(command: string, responder: Responder): void;
  /** The recorded calls of one command. */
  callsOf(command: string): Record<string, unknown>[];
}

export function createRecordingBridge(responders: Record<string, Responder> = {}): RecordingBridge {
  const answers = new Map(Object.entries(responders));
  const calls: RecordedCall[] = [];
  return {
    calls,
    respond(command, responder) {
      answers.set(command, responder);
    },
    callsOf(command) {
      return calls.filter((call) => call.command === command).map((call) => call.args);
    },
    async call(command, args) {
      calls.push({ command, args });
      const responder = answers.get(command);
      return responder ? responder(args) : null;
    },
  };
}

/** Creates a recording bridge and puts it in the host's place; undo with `setHostBridge(null)`. */
export function installRecordingBridge(responders?: Record<string, Responder>): RecordingBridge {
  const bridge = createRecordingBridge(responders);
  setHostBridge(bridge);
  return bridge;
}

// The spans "Forget" offers, each counted back from the moment the user confirms.

export interface ForgetSpan {
  label: string;
  /** The dialog's title. */
  question: string;
  /** Where the span starts, for the moment `now`. */
  start(now: Date): Date;
  /** How the dialog names the start: "since 14:05", "since midnight". */
  since(start: Date): string;
}

const minutes = (count: number) => (now: Date) => new Date(now.getTime() - count * 60_000);

const clockTime = (at: Date) =>
  "since " + at.toLocaleTimeString([], { hour: "2-digit", minute: "2-digit" });

export const forgetSpans: readonly ForgetSpan[] = [
  {
    label: "Forget the last 15 minutes",
    question: "Forget the last 15 minutes?",
    start: minutes(15),
    since: clockTime,
  },
  {
    label: "Forget the last hour",
    question: "Forget the last hour?",
    start: minutes(60),
    since: clockTime,
  },
  {
    label: "Forget today",
    question: "Forget today?",
    start: (now) => new Date(now.getFullYear(), now.getMonth(), now.getDate()),
    since: () => "since midnight",
  },
];

/** The dialog's sentence: what goes, and how many when the service could say. */
export function forgetText(since: string, count: number | undefined): string {
  if (count === 0) return `Nothing has been captured ${since}.`;
  const undone = " This cannot be undone.";
  if (count === undefined || count === 1) {
    const which = count === 1 ? "The one moment" : "Every moment";
    return `${which} captured ${since} goes, with its screenshot, the text read from it and its place in search.${undone}`;
  }
  return `The ${count} moments captured ${since} go, with their screenshots, the text read from them and their place in search.${undone}`;
}

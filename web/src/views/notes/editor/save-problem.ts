import type { WriteProblem } from "../model/notes-store";

/** What a note says while its latest change is not in the store, and what the user can do. */
export const saveProblemText: Record<WriteProblem, string> = {
  full: "Not saved: storage is full. All notes and their pictures share about 5 MB here; remove a picture or a note you no longer need. Your latest changes stay here and are saved with your next change.",
  unavailable:
    "Not saved: storage is unavailable. Your latest changes stay here and are saved with your next change once storage works again.",
};

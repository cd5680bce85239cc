// Benchmark page script (`make bench`), run in Tavren's main window: one note save as a
// keystroke makes it, in the real web view's storage, with 100 notes and one 2 MB picture in
// the store. The floor, measured in the same run and interleaved (A B B A), is the least any
// save must do: put the store's whole text together and write it. Also measures how large the store may grow before a write is
// refused, and whether a note with three 2 MB pictures can be saved.
import { Editor } from "@tiptap/core";
import { noteExtensions } from "../src/views/notes/editor/note-extensions";
import { noteSnapshot } from "../src/views/notes/editor/note-snapshot";
import { noteTitle } from "../src/views/notes/model/note-title";
import {
  createNote,
  loadNotes,
  notesKey,
  updateNote,
  type WriteOutcome,
} from "../src/views/notes/model/notes-store";

const pairs = 40;

function report(operation: string, args: Record<string, unknown>): Promise<unknown> {
  const bridge = (
    window as unknown as {
      webkit: { messageHandlers: { tavren: { postMessage(m: string): Promise<unknown> } } };
    }
  ).webkit.messageHandlers.tavren;
  return bridge.postMessage(JSON.stringify({ cmd: `plugin:bench|${operation}`, args }));
}

/** A data address of `bytes` random bytes, as a picture of that size reads in. */
function pictureAddress(bytes: number): string {
  const chunk = new Uint8Array(49152);
  let base64 = "";
  for (let done = 0; done < bytes; done += chunk.length) {
    const part = chunk.subarray(0, Math.min(chunk.length, bytes - done));
    crypto.getRandomValues(part);
    base64 += btoa(String.fromCharCode(...part));
  }
  return `data:image/jpeg;base64,${base64}`;
}

const picture = (src: string) =>
  `<img src="${src}" class="editor-image" data-image-upload="true" width="600" height="400">`;

/** The largest text of `unit` repeated that one write takes, to within 1 KiB. */
function largestWrite(unit: string): number {
  const fits = (length: number) => {
    try {
      localStorage.setItem("tavren-bench-probe", unit.repeat(length));
      return true;
    } catch {
      return false;
    } finally {
      localStorage.removeItem("tavren-bench-probe");
    }
  };
  let low = 0;
  let high = 1024;
  while (fits(high)) [low, high] = [high, high * 2];
  while (high - low > 1024) {
    const middle = Math.floor((low + high) / 2);
    if (fits(middle)) low = middle;
    else high = middle;
  }
  return low;
}

function percentile(values: number[], p: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)]!;
}

function saveBenchmark() {
  localStorage.removeItem(notesKey);
  for (let i = 0; i < 99; i++) {
    createNote({
      memory_id: `m${i}`,
      snapshot_id: `s${i}`,
      content: `<p>Note ${i}: a few words about this memory.</p>`,
      title: `Note ${i}`,
    });
  }
  const { note } = createNote({ memory_id: "m-picture", snapshot_id: "s-picture" });
  // The note as the editor holds it: typographic text and a 2 MB picture.
  const editor = new Editor({
    extensions: noteExtensions(),
    content: `<h1>Trip — “day one”</h1><p>Notes</p>${picture(pictureAddress(2 * 1024 * 1024))}<p></p>`,
  });

  const product: number[] = [];
  const floor: number[] = [];
  // The web view's clock counts whole milliseconds, so each sample times a batch of saves.
  const batch = 10;
  // What the editor does on each document change, from the changed document on: the next
  // documents are typed ahead, one character each, so only the saves are timed.
  const save = () => {
    const docs = [];
    let state = editor.state;
    for (let i = 0; i < batch; i++) {
      state = state.apply(state.tr.insertText("x", 3));
      docs.push(state.doc);
    }
    const start = performance.now();
    for (const doc of docs) {
      const snapshot = noteSnapshot(doc);
      const result = updateNote(note.id, {
        title: snapshot.title,
        content: snapshot.html,
        contentJson: snapshot.htmlJson,
      });
      if (result.status !== "saved") throw new Error(`a save was refused: ${result.status}`);
    }
    product.push((performance.now() - start) / batch);
    editor.view.updateState(state);
  };
  // The least any save must do: put the store's whole text together (here from its two
  // halves) and write it, each time one character different from the time before; then the
  // store's own text goes back, so the next save finds the store as it left it.
  const bareWrite = () => {
    const text = localStorage.getItem(notesKey)!;
    const halves = ["X", "Y"].map((mark) => {
      const other = text.replace('"Note 0:', `"Note ${mark}:`);
      return [other.slice(0, other.length >> 1), other.slice(other.length >> 1)] as const;
    });
    const start = performance.now();
    for (let i = 0; i < batch; i++) {
      const [head, tail] = halves[i % 2]!;
      localStorage.setItem(notesKey, head + tail);
    }
    floor.push((performance.now() - start) / batch);
    localStorage.setItem(notesKey, text);
  };
  for (let i = 0; i < 5; i++) [save, bareWrite].forEach((step) => step());
  product.length = floor.length = 0;
  for (let i = 0; i < pairs / 2; i++) [save, bareWrite, bareWrite, save].forEach((step) => step());
  editor.destroy();
  return {
    notes: loadNotes().length,
    storeChars: localStorage.getItem(notesKey)!.length,
    productMedian: percentile(product, 50),
    productP95: percentile(product, 95),
    floorMedian: percentile(floor, 50),
    floorP95: percentile(floor, 95),
  };
}

function threePictures(): WriteOutcome | string {
  localStorage.removeItem(notesKey);
  const { note } = createNote({ memory_id: "m" });
  const content =
    [1, 2, 3].map(() => picture(pictureAddress(2 * 1024 * 1024))).join("") + "<p></p>";
  const result = updateNote(note.id, { title: noteTitle(content), content });
  return result.status === "refused" ? { ok: false, problem: result.problem } : result.status;
}

window.addEventListener("load", () => {
  // After the page's own start-up work, so the measure is of a settled window.
  setTimeout(() => {
    try {
      localStorage.removeItem(notesKey);
      const limit = { oneByte: largestWrite("a"), twoByte: largestWrite("\u2014") };
      const save = saveBenchmark();
      const three = threePictures();
      localStorage.removeItem(notesKey);
      void report("report", { limit, save, three, pairs, batch: 10 });
    } catch (error) {
      void report("report", { error: String(error) });
    }
  }, 1000);
});

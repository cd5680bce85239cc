import { afterNextPaint } from "./after-paint";

// The pointer counts once it moves. A window that opens under it sees it arrive before any
// move is made, before the page's first paint, and the engine repeats a resting pointer's last
// position after the page lays out: those tell where it rests. Once the page has painted, a
// pointer's first report is one coming into the window.
let used = false;
let listening = false;
let started = false;
let rest: { x: number; y: number } | undefined;
const waiting = new Set<() => void>();

function markUsed(): void {
  if (used) return;
  used = true;
  stopListening();
  const calls = [...waiting];
  waiting.clear();
  for (const call of calls) call();
}

function onPointerMove(event: PointerEvent): void {
  if (rest === undefined && !started) rest = { x: event.screenX, y: event.screenY };
  else if (rest === undefined || event.screenX !== rest.x || event.screenY !== rest.y) markUsed();
}

const listenOptions = { capture: true, passive: true } as const;
// What counts as use at once, wherever the pointer is.
const useEvents = ["pointerdown", "keydown", "wheel"] as const;

function startListening(): void {
  listening = true;
  afterNextPaint(() => (started = true));
  window.addEventListener("pointermove", onPointerMove, listenOptions);
  for (const type of useEvents) window.addEventListener(type, markUsed, listenOptions);
}

function stopListening(): void {
  window.removeEventListener("pointermove", onPointerMove, listenOptions);
  for (const type of useEvents) window.removeEventListener(type, markUsed, listenOptions);
}

/**
 * Calls `done` once someone is using the page: the pointer moved over it, or a press, a key or
 * a wheel turn came to it; at once if that has happened already. Hands back what calls it off.
 */
export function whenFirstUsed(done: () => void): () => void {
  if (used) {
    done();
    return () => {};
  }
  // Listening goes on without waiters, so that a use in between still counts for the next.
  if (!listening) startListening();
  waiting.add(done);
  return () => waiting.delete(done);
}

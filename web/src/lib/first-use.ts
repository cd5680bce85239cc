// The pointer counts once it moves: the engine repeats a resting pointer's last move after the
// page lays out, and a window that opens under the pointer sees one move before any is made.
let used = false;
let listening = false;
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
  if (rest === undefined) rest = { x: event.screenX, y: event.screenY };
  else if (event.screenX !== rest.x || event.screenY !== rest.y) markUsed();
}

const listenOptions = { capture: true, passive: true } as const;

function startListening(): void {
  listening = true;
  window.addEventListener("pointermove", onPointerMove, listenOptions);
  for (const type of ["pointerdown", "keydown", "wheel"] as const)
    window.addEventListener(type, markUsed, listenOptions);
}

function stopListening(): void {
  window.removeEventListener("pointermove", onPointerMove, listenOptions);
  for (const type of ["pointerdown", "keydown", "wheel"] as const)
    window.removeEventListener(type, markUsed, listenOptions);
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

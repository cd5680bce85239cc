/**
 * Calls `done` once the next frame has been painted, and hands back what calls it off. A
 * frame's callbacks run before it is painted; a task they post runs after it.
 */
export function afterNextPaint(done: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(done, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}

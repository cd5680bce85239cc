// What the build (vite/preact-aliases.ts) gives the views for "react-dom/client": Preact's
// roots, with effects run the way React runs them, in a task of their own right after the one
// that rendered, rather than at the next animation frame. A window that has not been drawn yet
// gets no frames, and effects that wait for one would hold up its first measurements and focus.
import { options } from "preact";

export { createRoot, hydrateRoot } from "preact/compat/client";

const channel = new MessageChannel();
const waiting: (() => void)[] = [];
channel.port1.onmessage = () => {
  for (const run of waiting.splice(0)) run();
};

options.requestAnimationFrame = (run: () => void) => {
  waiting.push(run);
  if (waiting.length === 1) channel.port2.postMessage(null);
};

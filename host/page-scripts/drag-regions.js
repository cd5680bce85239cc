// Put into every page by the host. A primary-button press on an element that carries the
// attribute data-drag-region moves the window, as a title bar would. Only the element itself
// counts: a press on one of its children (a button in the strip) stays the child's.
(() => {
  const bridge = window.webkit?.messageHandlers?.tavren;
  if (!bridge) return;

  // Capturing, so a page handler that stops the event cannot break dragging.
  document.addEventListener(
    "mousedown",
    (event) => {
      if (event.button !== 0) return;
      const target = event.target;
      if (!(target instanceof Element) || !target.hasAttribute("data-drag-region")) return;
      event.preventDefault(); // no text selection while the window moves
      bridge.postMessage(JSON.stringify({ cmd: "plugin:window|start_dragging", args: {} }));
    },
    true,
  );
})();

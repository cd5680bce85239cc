// Benchmark only: tells the host when the page's first script runs and when a text input has
// the keyboard focus in a focused window (the moment the user can start typing).
(() => {
  const tell = (operation) =>
    window.webkit.messageHandlers.tavren.postMessage(
      JSON.stringify({ cmd: "plugin:bench|" + operation, args: {} }),
    );
  tell("page_started");
  let reported = false;
  const report = () => {
    const active = document.activeElement;
    if (reported || !document.hasFocus() || !active || active.tagName !== "INPUT") return;
    reported = true;
    tell("input_focused");
  };
  document.addEventListener("focusin", report, true);
  window.addEventListener("focus", report, true);
})();

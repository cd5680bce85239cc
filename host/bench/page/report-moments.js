// Benchmark only: tells the host the moments the benchmarks time. In the quick-capture window
// (and the floor's card): when the page's first script runs, and when a text input has the
// keyboard focus in a focused window (the moment the user can start typing; once per showing), with how long
// before that the page armed its one 100 ms timer (its deliberate delay before it focuses). In the main
// window: when the home page is drawn with its lists loaded.
(() => {
  const tell = (operation, args = {}) =>
    window.webkit.messageHandlers.tavren.postMessage(
      JSON.stringify({ cmd: "plugin:bench|" + operation, args }),
    );
  tell("page_started");

  const plainSetTimeout = window.setTimeout;
  // Timed here rather than by the host, whose clock reads a message only when its main loop
  // gets to it.
  let timerArmedAt;
  window.setTimeout = function (handler, delay, ...rest) {
    if (timerArmedAt === undefined && delay === 100)
      timerArmedAt = performance.now();
    return plainSetTimeout.call(window, handler, delay, ...rest);
  };

  let focusReported = false;
  const reportFocus = () => {
    const active = document.activeElement;
    if (
      focusReported ||
      !document.hasFocus() ||
      !active ||
      active.tagName !== "INPUT"
    )
      return;
    focusReported = true;
    tell(
      "input_focused",
      timerArmedAt === undefined
        ? {}
        : {
            focus_delay_us: Math.round(
              1000 * (performance.now() - timerArmedAt),
            ),
          },
    );
  };
  // A card kept between presses reports once per showing.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") {
      focusReported = false;
      timerArmedAt = undefined;
    }
  });
  document.addEventListener("focusin", reportFocus, true);
  window.addEventListener("focus", reportFocus, true);

  // Drawn: the "Jump Back In" section is there and nothing in the page region still loads;
  // told once the frame that shows it has been produced.
  let homeReported = false;
  const homeDrawn = () =>
    location.pathname === "/home" &&
    document.querySelector('section[aria-label="Jump Back In"]') !== null &&
    document.querySelector('main [role="status"]') === null;
  const watch = new MutationObserver(() => {
    if (homeReported || !homeDrawn()) return;
    homeReported = true;
    watch.disconnect();
    requestAnimationFrame(() =>
      requestAnimationFrame(() => tell("home_drawn")),
    );
  });
  document.addEventListener("DOMContentLoaded", () =>
    watch.observe(document.documentElement, {
      childList: true,
      subtree: true,
      attributes: true,
    }),
  );
})();

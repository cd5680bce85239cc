// Benchmark only: tells the host the moments the benchmarks time. In the quick-capture window
// (and the floor's card): when the page's first script runs, and when a text input has the
// keyboard focus in a focused window (the moment the user can start typing; once per showing), with how long
// before that the page armed its one 100 ms timer (its deliberate delay before it focuses), the page's
// clock and its moments so far (as for the home page below). In the main
// window: when the home page is drawn with its lists loaded; the page's frames while the user
// works (from an input until shortly after the last); and, after a click that opens a memory's
// detail, when its heading and its picture were there.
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
    const figures = {
      card_now_us: Math.round(1000 * performance.now()),
      card_marks: startMarks(),
    };
    if (timerArmedAt !== undefined)
      figures.focus_delay_us = Math.round(
        1000 * (performance.now() - timerArmedAt),
      );
    tell("input_focused", figures);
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

  // Where start-up went, by the page's clock (ms since its navigation began): the document's
  // own steps, its paints, every file and answer it fetched (asked at -> answered at) and the
  // page's performance marks, in order. Read when the home page is drawn, and in the card
  // whenever its input takes the focus.
  const startMarks = () => {
    const at = (ms) => Math.round(ms * 10) / 10;
    const marks = [];
    const navigation = performance.getEntriesByType("navigation")[0];
    if (navigation) {
      for (const step of [
        "responseEnd",
        "domInteractive",
        "domContentLoadedEventEnd",
        "loadEventEnd",
      ])
        marks.push({ name: "document:" + step, at: navigation[step] });
    }
    for (const paint of performance.getEntriesByType("paint"))
      marks.push({ name: paint.name, at: paint.startTime });
    for (const file of performance.getEntriesByType("resource")) {
      const name = file.name.replace(/^[a-z]+:\/\/[^/]+/, "");
      marks.push({
        name: `fetch:${name}->${at(file.responseEnd)}`,
        at: file.startTime,
      });
    }
    for (const mark of performance.getEntriesByType("mark"))
      marks.push({ name: mark.name, at: mark.startTime });
    return marks
      .sort((a, b) => a.at - b.at)
      .map((mark) => `${mark.name}@${at(mark.at)}`);
  };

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
      requestAnimationFrame(() =>
        tell("home_drawn", {
          page_now_us: Math.round(1000 * performance.now()),
          start_marks: startMarks(),
        }),
      ),
    );
  });
  document.addEventListener("DOMContentLoaded", () =>
    watch.observe(document.documentElement, {
      childList: true,
      subtree: true,
      attributes: true,
    }),
  );

  // Frames while the user works: from a wheel turn or a button press until 200 ms after the
  // last input (the last smooth-scroll step or fade is over by then), the time of every
  // animation frame, told as the intervals between them. Nothing runs while nobody works, so
  // the other figures stay as they were.
  const quietAfterMs = 200;
  let frameTimes = null;
  let lastInput = 0;
  const onFrame = (now) => {
    frameTimes.push(now);
    if (performance.now() - lastInput < quietAfterMs) {
      requestAnimationFrame(onFrame);
      return;
    }
    const intervals = [];
    for (let i = 1; i < frameTimes.length; ++i)
      intervals.push(Math.round(1000 * (frameTimes[i] - frameTimes[i - 1])));
    frameTimes = null;
    tell("frames", { frame_intervals_us: intervals });
  };
  const onInput = (event) => {
    if (event.type === "mousemove" && event.buttons === 0) return;
    lastInput = performance.now();
    if (frameTimes !== null) return;
    frameTimes = [];
    requestAnimationFrame(onFrame);
  };
  const watchInput = { capture: true, passive: true };
  for (const type of ["wheel", "mousedown", "mouseup", "mousemove"])
    window.addEventListener(type, onInput, watchInput);

  // A memory's detail after a click: its heading in the page, its picture loaded and decoded,
  // and the frame after both, each in microseconds since the click.
  let click = null;
  const sinceClick = (at) => Math.round(1000 * (at - click.at));
  const detailShown = () => {
    if (click === null || click.reported) return;
    const article = document.querySelector("main article");
    if (!article || article === click.article) return;
    if (click.heading === undefined && article.querySelector("h2"))
      click.heading = performance.now();
    const picture = article.querySelector(
      'button[aria-label="View screenshot full size"] img',
    );
    if (click.heading === undefined || !picture || click.picture !== undefined)
      return;
    click.picture = null;
    const current = click;
    const decoded = () => {
      current.picture = performance.now();
      requestAnimationFrame(() =>
        requestAnimationFrame((frame) => {
          if (current !== click || current.reported) return;
          current.reported = true;
          tell("detail_opened", {
            detail_heading_us: sinceClick(current.heading),
            detail_picture_us: sinceClick(current.picture),
            detail_frame_us: sinceClick(frame),
            detail_frames_us: current.frames.map(sinceClick),
            detail_marks: performance
              .getEntriesByType("mark")
              .filter((mark) => mark.startTime >= current.at)
              .map((mark) => mark.name + "@" + sinceClick(mark.startTime)),
          });
        }),
      );
    };
    picture.decode().then(decoded, decoded);
  };
  // Watched from the first click on, so that start-up runs as it does without the benchmark.
  const watchDetail = new MutationObserver(detailShown);
  window.addEventListener(
    "click",
    (event) => {
      if (click === null)
        watchDetail.observe(document.documentElement, {
          childList: true,
          subtree: true,
        });
      // The detail already shown when the click came is not the one the click opens.
      click = {
        at: event.timeStamp,
        article: document.querySelector("main article"),
        frames: [],
      };
      // The page's frames from the click to the report: a long gap is the page at work.
      const current = click;
      const onFrame = (at) => {
        if (current !== click || current.reported) return;
        current.frames.push(at);
        requestAnimationFrame(onFrame);
      };
      requestAnimationFrame(onFrame);
      detailShown();
    },
    watchInput,
  );
})();

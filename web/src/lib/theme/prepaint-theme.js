// Inlined into every document's head so the first paint already has the right
// theme. It only ever adds the dark switch: the theme provider owns removing it
// once it has mounted. The key must match the one the provider stores under.
(function () {
  try {
    var stored = window.localStorage.getItem("theme");
    var prefersDark = window.matchMedia("(prefers-color-scheme: dark)").matches;
    if (stored === "dark" || (!stored && prefersDark)) {
      document.documentElement.classList.add("dark");
    }
  } catch (_) {
    // Storage can be unavailable; the provider falls back to the system choice.
  }
})();

// Put into every page by the host (opener plug-in). A link meant to open elsewhere (target
// "_blank", or any link clicked with Control or Shift held) whose address is a web, mail or
// phone address is handed to the system's default handler instead of the web view. Clicks the
// page already handled, other buttons and clicks with Command (Super) or Option (Alt) held are
// left alone.
(() => {
  const bridge = window.webkit?.messageHandlers?.tavren;
  if (!bridge) return;
  const external = new Set(["http:", "https:", "mailto:", "tel:"]);

  // On the window, in the bubbling phase: every handler of the page has had its turn.
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.target instanceof Element ? event.target.closest("a[href], area[href]") : null;
    if (!link || !(link instanceof HTMLAnchorElement || link instanceof HTMLAreaElement)) return;
    if (link.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(link.href, document.baseURI);
    } catch {
      return;
    }
    if (!external.has(url.protocol)) return;
    event.preventDefault();
    bridge
      .postMessage(JSON.stringify({ cmd: "plugin:opener|open_url", args: { url: url.href } }))
      .then((reply) => {
        if (reply && !reply.ok) console.error("Failed to open link:", reply.error);
      });
  });
})();

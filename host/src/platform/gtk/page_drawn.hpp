// When a web view's first page has been drawn, as far as the program that holds it can tell:
// the page has loaded and then its drawing has paused. What a program makes ahead of need waits
// for it, so it does not compete with that page; Tavren's shell and the benchmark's floor wait
// for the same moment.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>

namespace tavren::platform::gtk {

// Calls `done` once, when the view has finished loading a page (or failed to), has drawn it and
// has then drawn nothing more for a moment: what the page shows once its data is in is on
// screen. A page that keeps drawing (an animation), or never draws, is taken as drawn a few
// seconds after its load. Nothing is called once the view is gone.
void when_page_drawn(WebKitWebView* view, std::function<void()> done);

}  // namespace tavren::platform::gtk

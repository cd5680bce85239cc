#include "platform/gtk/page_drawn.hpp"

#include <utility>

namespace tavren::platform::gtk {
namespace {

constexpr const char* watch_key = "tavren-page-drawn";
// Longer than the pauses between the frames of a page that is still filling in (its data
// arriving, its pictures decoding).
constexpr guint quiet_ms = 200;
// A page that never pauses (an animation that runs on) counts as drawn by then all the same.
constexpr guint longest_ms = 3000;

// Lives on the view, as its data: it goes with the view, or once it has called `done`.
struct Watch {
    WebKitWebView* view;
    std::function<void()> done;
    gulong drawn_handler = 0;
    guint quiet = 0, longest = 0;

    ~Watch() {
        // At the view's finalization its handlers are gone already.
        if (drawn_handler != 0 && g_signal_handler_is_connected(view, drawn_handler))
            g_signal_handler_disconnect(view, drawn_handler);
        if (quiet != 0)
            g_source_remove(quiet);
        if (longest != 0)
            g_source_remove(longest);
    }
};

Watch* watch_of(gpointer view) {
    return static_cast<Watch*>(g_object_get_data(G_OBJECT(view), watch_key));
}

void forget_watch(gpointer view) {
    g_object_set_data(G_OBJECT(view), watch_key, nullptr);
}

// Ends the watch (its handler and its other timer go with it), then calls what waited.
void finish(Watch& watch) {
    auto done = std::move(watch.done);
    forget_watch(watch.view);  // deletes `watch`
    done();
}

// Either timer ends the watch; the one that fired is gone already, so it is not removed again.
template <guint Watch::* timer>
gboolean on_timer(gpointer data) {
    auto& watch = *static_cast<Watch*>(data);
    watch.*timer = 0;
    finish(watch);
    return G_SOURCE_REMOVE;
}

void wait_for_quiet(Watch& watch) {
    if (watch.quiet != 0)
        g_source_remove(watch.quiet);
    watch.quiet = g_timeout_add(quiet_ms, on_timer<&Watch::quiet>, &watch);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    Watch* watch = watch_of(view);
    if (event != WEBKIT_LOAD_FINISHED || watch == nullptr || watch->drawn_handler != 0)
        return;
    watch->drawn_handler = g_signal_connect_after(
        view, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer data) -> gboolean {
            wait_for_quiet(*static_cast<Watch*>(data));
            return FALSE;
        }),
        watch);
    // The quiet counts from the first drawing after the load: until the page's first frame
    // reaches the view there is nothing to be quiet after.
    watch->longest = g_timeout_add(longest_ms, on_timer<&Watch::longest>, watch);
}

}  // namespace

void when_page_drawn(WebKitWebView* view, std::function<void()> done) {
    g_object_set_data_full(G_OBJECT(view), watch_key, new Watch{view, std::move(done)},
                           [](gpointer data) { delete static_cast<Watch*>(data); });
    // Both handlers go with the view; without a watch they do nothing.
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    g_signal_connect(view, "destroy",
                     G_CALLBACK(+[](GtkWidget* widget, gpointer) { forget_watch(widget); }),
                     nullptr);
}

}  // namespace tavren::platform::gtk

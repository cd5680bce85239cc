// The floor of the quick-capture benchmark: what it costs this machine to open a bare GTK
// window holding an empty web view, from the same global-shortcut press. On standard output:
//   ready            once the shortcut is grabbed
//   opened <ns>      per press: steady-clock time when the new view has loaded its empty page
//                    and its window has the keyboard focus
// Escape in the window destroys it, as the quick-capture window is destroyed on close.
#include <webkit2/webkit2.h>

#include <chrono>
#include <iostream>

#include "platform/gtk/x11.hpp"

namespace {

WebKitWebContext* context = nullptr;

struct Opening {
    bool loaded = false;
    bool focused = false;
    bool reported = false;
};

void report_when_ready(Opening& opening) {
    if (opening.reported || !opening.loaded || !opening.focused)
        return;
    opening.reported = true;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::cout << "opened " << std::chrono::nanoseconds(now).count() << std::endl;
}

void open_window() {
    auto* opening = new Opening;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    g_object_set_data_full(G_OBJECT(window), "opening", opening,
                           [](gpointer data) { delete static_cast<Opening*>(data); });
    GtkWidget* view = webkit_web_view_new_with_context(context);
    gtk_widget_set_size_request(view, 420, 66);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(view, "load-changed",
                     G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, Opening* o) {
                         if (event == WEBKIT_LOAD_FINISHED)
                             o->loaded = true;
                         report_when_ready(*o);
                     }),
                     opening);
    g_signal_connect(window, "focus-in-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, Opening* o) -> gboolean {
                         o->focused = true;
                         report_when_ready(*o);
                         return FALSE;
                     }),
                     opening);
    g_signal_connect(window, "key-press-event",
                     G_CALLBACK(+[](GtkWidget* w, GdkEventKey* key, gpointer) -> gboolean {
                         if (key->keyval != GDK_KEY_Escape)
                             return FALSE;
                         gtk_widget_destroy(w);
                         return TRUE;
                     }),
                     nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "about:blank");
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(view);
    gtk_window_present(GTK_WINDOW(window));
}

}  // namespace

int main(int argc, char** argv) {
    g_set_prgname("tavren-bench-floor");
    gtk_init(&argc, &argv);
    context = webkit_web_context_new();
    auto shortcuts = tavren::platform::gtk::create_x11_global_shortcuts();
    const tavren::platform::Shortcut shortcut{{.command = true, .option = true}, "KeyN"};
    auto registered = shortcuts->register_shortcut(
        shortcut, [](const tavren::platform::Shortcut&, const tavren::platform::ShortcutEvent& e) {
            if (e.state == tavren::platform::ShortcutState::pressed)
                open_window();
        });
    if (!registered) {
        std::cerr << "bare_webview: " << registered.error() << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    gtk_main();
}

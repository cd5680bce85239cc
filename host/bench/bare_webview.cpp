// The floor of the window benchmarks: the least a GTK 3 + WebKitGTK program does for the same
// windows as Tavren, with every head start Tavren takes.
//   - A main window of Tavren's size (1200 x 800) showing a one-line page from a custom scheme,
//     its text in the colour of Tavren's.
//   - On the same global shortcut, an undecorated 420 x 66 window centred on the pointer whose
//     web view joins a web process that is already running: the main window's (`--card-process
//     shared`, made on the first press) or one started ahead of time in a view of its own
//     (`--card-process ahead`, what Tavren does), where the card is also made ahead, hidden,
//     as Tavren makes its own: once the main window's page is drawn and the ahead view has
//     loaded, at idle (the same moment, page_drawn.hpp), its window realized but not mapped,
//     so the first press only shows it. Its page is one input, focused at once. Tavren's ahead
//     view fetches its card page's code, styles and font; this card's page is inline and loads
//     nothing else, so the ahead view has nothing to fetch for it.
//   - Escape in that window hides it, as Tavren keeps its card; the next press shows it again
//     at the pointer, its page emptied while it was hidden.
//   - Compositing chosen as Tavren chooses it (the same detection and TAVREN_COMPOSITING) for
//     the main window; the card is composited, as Tavren's is.
// Pages talk back through a script-message handler with replies, as Tavren's bridge does; the
// card's page runs the same reporting script as Tavren's card (page/report-moments.js).
// On standard output:
//   ready                once the shortcut is grabbed
//   page_started <ns>    steady-clock time when a card page's first script runs
//   input_focused <ns>   steady-clock time when its input has the focus in a focused window
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/gtk/compositing.hpp"
#include "platform/gtk/page_drawn.hpp"
#include "platform/gtk/x11.hpp"

namespace {

constexpr const char* scheme = "floor";
// Its line is drawn in the pages' foreground colour in either theme: the bench takes the first
// frame holding it for the first paint, Tavren's as the floor's (screen_checks.hpp).
constexpr const char* main_page =
    "<!doctype html><style>p{color:#111827}"
    "@media (prefers-color-scheme:dark){p{color:#c1c1c1}}</style><p>One line of text.</p>";
constexpr const char* card_page =
    "<!doctype html><input aria-label=Memory>"
    "<script>const input = document.querySelector('input'); input.focus();"
    "document.addEventListener('visibilitychange', () => {"
    "  if (document.hidden) input.value = ''; else input.focus(); });</script>";

WebKitWebContext* context = nullptr;
WebKitWebView* joined = nullptr;  // the view whose web process every card joins
GtkWidget* card = nullptr;        // kept, hidden, between presses
tavren::platform::gtk::Compositing compositing = tavren::platform::gtk::Compositing::on;
std::string report_script;

void serve(WebKitURISchemeRequest* request, gpointer) {
    const char* path = webkit_uri_scheme_request_get_path(request);
    const char* page = std::strcmp(path, "/card") == 0 ? card_page : main_page;
    GInputStream* stream = g_memory_input_stream_new_from_data(page, -1, nullptr);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(std::strlen(page)),
                                     "text/html");
    g_object_unref(stream);
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                    gpointer) {
    char* text = jsc_value_to_string(message);
    const std::string body = text ? text : "";
    g_free(text);
    for (const char* moment : {"page_started", "input_focused"}) {
        if (body.find(std::string("plugin:bench|") + moment + "\"") != std::string::npos) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::cout << moment << " " << std::chrono::nanoseconds(now).count() << std::endl;
        }
    }
    JSCValue* answer = jsc_value_new_null(jsc_value_get_context(message));
    webkit_script_message_reply_return_value(reply, answer);
    g_object_unref(answer);
    return TRUE;
}

void move_to_pointer(GtkWidget* window) {
    GdkDisplay* display = gdk_display_get_default();
    int x = 0, y = 0;
    gdk_device_get_position(gdk_seat_get_pointer(gdk_display_get_default_seat(display)), nullptr,
                            &x, &y);
    gtk_window_move(GTK_WINDOW(window), x - 210, y - 33);
}

void load_card_page() {
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(gtk_bin_get_child(GTK_BIN(card))),
                             "floor://localhost/card");
}

// Shown and focused at once, or (`hidden`) realized without being mapped: its page lays out at
// 420 x 66 and nothing shows until the next press.
void make_card(bool hidden) {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    WebKitUserScript* script =
        webkit_user_script_new(report_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "tavren",
                                                                           nullptr);
    g_signal_connect(content, "script-message-with-reply-received::tavren", G_CALLBACK(on_message),
                     nullptr);

    GtkWidget* window = card = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "floor card");
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_keep_above(GTK_WINDOW(window), TRUE);
    gtk_window_set_default_size(GTK_WINDOW(window), 420, 66);
    move_to_pointer(window);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", joined,
                                              "user-content-manager", content, nullptr));
    g_object_unref(content);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "key-press-event",
                     G_CALLBACK(+[](GtkWidget* w, GdkEventKey* key, gpointer) -> gboolean {
                         if (key->keyval != GDK_KEY_Escape)
                             return FALSE;
                         gtk_widget_hide(w);
                         return TRUE;
                     }),
                     nullptr);
    if (hidden) {
        gtk_widget_show(GTK_WIDGET(view));
        gtk_widget_realize(window);
        load_card_page();
        return;
    }
    load_card_page();
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(GTK_WIDGET(view));
    gtk_window_present(GTK_WINDOW(window));
}

void open_card() {
    if (card == nullptr) {
        make_card(/*hidden=*/false);
        return;
    }
    move_to_pointer(card);
    gtk_widget_show_all(card);
    gtk_window_present_with_time(GTK_WINDOW(card),
                                 tavren::platform::gtk::x11_time_now(gtk_widget_get_window(card)));
}

// Tavren's moment for making its card ahead: its main window's page drawn and the ahead view
// loaded, then the loop idle.
bool main_page_drawn = false, ahead_view_loaded = false;
void make_card_when_settled() {
    if (!main_page_drawn || !ahead_view_loaded || card != nullptr)
        return;
    g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer) -> gboolean {
            if (card == nullptr)
                make_card(/*hidden=*/true);
            return G_SOURCE_REMOVE;
        },
        nullptr, nullptr);
}

WebKitWebView* open_main_window() {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "floor");
    gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    if (compositing == tavren::platform::gtk::Compositing::off) {
        webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(view, "floor://localhost/");
    gtk_widget_show_all(window);
    return view;
}

}  // namespace

int main(int argc, char** argv) {
    g_set_prgname("tavren-bench-floor");
    gtk_init(&argc, &argv);
    bool ahead = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--card-process") == 0)
            ahead = std::strcmp(argv[i + 1], "ahead") == 0;
    }
    {
        std::ifstream file(REPORT_SCRIPT);
        std::stringstream text;
        text << file.rdbuf();
        report_script = text.str();
    }
    compositing = tavren::platform::gtk::choose_compositing(gdk_display_get_default());
    context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, scheme, serve, nullptr, nullptr);
    WebKitWebView* main_view = open_main_window();
    joined = main_view;
    if (ahead) {
        tavren::platform::gtk::when_page_drawn(main_view, [] {
            main_page_drawn = true;
            make_card_when_settled();
        });
        // As Tavren's shell does: once start-up has settled, an empty view of the same origin.
        g_idle_add_full(
            G_PRIORITY_LOW,
            [](gpointer) -> gboolean {
                joined = WEBKIT_WEB_VIEW(g_object_ref_sink(
                    g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr)));
                g_signal_connect(joined, "load-changed",
                                 G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer) {
                                     if (event != WEBKIT_LOAD_FINISHED)
                                         return;
                                     ahead_view_loaded = true;
                                     make_card_when_settled();
                                 }),
                                 nullptr);
                webkit_web_view_load_html(joined, "", "floor://localhost/");
                return G_SOURCE_REMOVE;
            },
            nullptr, nullptr);
    }

    auto shortcuts = tavren::platform::gtk::create_x11_global_shortcuts();
    const tavren::platform::Shortcut shortcut{{.command = true, .option = true}, "KeyN"};
    auto registered = shortcuts->register_shortcut(
        shortcut, [](const tavren::platform::Shortcut&, const tavren::platform::ShortcutEvent& e) {
            if (e.state == tavren::platform::ShortcutState::pressed)
                open_card();
        });
    if (!registered) {
        std::cerr << "bare_webview: " << registered.error() << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    gtk_main();
}

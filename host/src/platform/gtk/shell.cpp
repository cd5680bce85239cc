// The GTK shell: windows holding one web view each, the tavren:// asset scheme, the command
// bridge and the navigation guard.
#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>
#include <gio/gio.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>

#include "platform/gtk/backend.hpp"
#include "platform/gtk/compat.hpp"
#include "platform/gtk/compositing.hpp"
#include "platform/gtk/dark_preference.hpp"
#include "platform/gtk/glib_ptr.hpp"
#include "platform/gtk/page_drawn.hpp"
#include "platform/gtk/script_dialogs.hpp"
#include "platform/gtk/single_instance.hpp"
#include "platform/gtk/wayland.hpp"
#include "platform/gtk/window_outline.hpp"
#include "platform/gtk/x11.hpp"

namespace tavren::platform::gtk {
namespace {

constexpr const char* scheme = "tavren";
constexpr const char* own_host = "localhost";
constexpr const char* bridge_name = "tavren";
// Calls the bridge leaves unanswered are held (an unanswered reply that is let go answers
// "undefined" by itself); past this many the oldest is let go.
constexpr std::size_t max_unanswered = 32;

// "scheme://host[:port]" of an address, lower case; empty when it has none.
std::string origin_of(const char* uri) {
    if (uri == nullptr)
        return {};
    const GUriPtr parsed(g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr));
    if (!parsed)
        return {};
    const char* host = g_uri_get_host(parsed.get());
    if (host == nullptr || host[0] == '\0')
        return {};
    const GCharPtr lowered_scheme(g_ascii_strdown(g_uri_get_scheme(parsed.get()), -1));
    const GCharPtr lowered_host(g_ascii_strdown(host, -1));
    std::string origin = std::string(lowered_scheme.get()) + "://" + lowered_host.get();
    if (const int port = g_uri_get_port(parsed.get()); port != -1)
        origin += ":" + std::to_string(port);
    return origin;
}

std::string own_origin() {
    return std::string(scheme) + "://" + own_host;
}

// Whole pixels of a size that passed the shared checks (finite, 0 < value <= 32767): the
// conversion is exact, and a fraction of a pixel still makes one.
int pixels(double extent) {
    return std::max(1, static_cast<int>(extent));
}

// A window the user cannot resize is pinned by equal minimum and maximum hints rather than by
// GTK's non-resizable mode: that mode sizes the window to the web view's natural size, which
// follows the page's contents, so a page could grow its window but never shrink it.
void pin_size(GtkWidget* window, int width, int height) {
    GdkGeometry hints{};
    hints.min_width = hints.max_width = width;
    hints.min_height = hints.max_height = height;
    gtk_window_set_geometry_hints(
        GTK_WINDOW(window), nullptr, &hints,
        static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

void resize_pinned(GtkWidget* window, int width, int height) {
    pin_size(window, width, height);
    gtk_window_resize(GTK_WINDOW(window), width, height);
}

void resize_free(GtkWidget* window, int width, int height) {
    gtk_window_resize(GTK_WINDOW(window), width, height);
}

class GtkShell;

class GtkWindowImpl final : public Window {
  public:
    GtkWindowImpl(GtkShell& shell, const WindowProperties& properties);
    const std::string& label() const override { return properties_.label; }
    Result show() override;
    Result hide() override;
    bool shown() const override { return gtk_widget_get_visible(window_) != FALSE; }
    Result focus() override;
    Result close() override;
    Result start_dragging() override;
    Result set_background(Colour colour) override;
    std::optional<Position> position() const override;
    std::optional<Rect> work_area() const override;

    void destroy_now() { gtk_widget_destroy(window_); }
    GtkWidget* widget() const { return window_; }
    WebKitWebView* view() const { return view_; }

  protected:
    Result apply_inner_size(Size size) override;
    Result apply_position(Position position) override;

  private:
    void load_page();
    void make_ready_hidden();

    static gboolean on_message(WebKitUserContentManager*, JSCValue* message,
                               WebKitScriptMessageReply* reply, gpointer self);
    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer self);
    static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) {
        return nullptr;  // pages never open windows of their own
    }
    static gboolean on_button(GtkWidget*, GdkEventButton* event, gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);

    GtkShell& shell_;
    WindowProperties properties_;
    GObjectPtr<WebKitUserContentManager> content_;
    GObjectPtr<GtkCssProvider> background_css_;  // the window's own background, once set
    GtkWidget* window_ = nullptr;                // owned by GTK (a toplevel); destroyed by close()
    WebKitWebView* view_ = nullptr;
    std::deque<
        std::unique_ptr<WebKitScriptMessageReply, FreeWith<webkit_script_message_reply_unref>>>
        unanswered_;
    // The primary-button press the page may turn into a window drag.
    struct Press {
        guint button;
        double x_root, y_root;
        guint32 time;
    };
    std::optional<Press> held_press_;
    // Set from hide() until the fresh page it loads takes over: what arrives meanwhile comes
    // from the page being replaced (a call it made on losing the focus as the window hid, which
    // a busy web process may send after the window is shown again) and is not carried out.
    bool replacing_page_ = false;
};

class GtkShell final : public Shell {
  public:
    GtkShell(Opener& opener, std::vector<std::string> extra_navigable_origins,
             Compositing compositing)
        : opener_(opener),
          extra_navigable_origins_(std::move(extra_navigable_origins)),
          compositing_(compositing) {}
    ~GtkShell() override { destroy_windows(); }

    Result run(ShellConfig config) override;
    void quit() override;
    Window* window(std::string_view label) override;
    bool prefers_dark() const override { return desktop_prefers_dark(); }

    const ShellConfig& config() const { return config_; }
    Opener& opener() { return opener_; }
    bool may_navigate_to(const char* uri) const;
    std::optional<std::string> external_address(std::string_view address) const {
        return config_.external_links ? config_.external_links(address) : std::nullopt;
    }

    WebKitWebContext* web_context() const { return web_context_.get(); }
    // The toplevel of the first window the application declared, while it is open.
    GtkWidget* first_window() const;
    WebKitWebView* warm_view() const { return warm_view_.get(); }
    Compositing compositing() const { return compositing_; }
    void forget(const std::string& label);

  protected:
    std::expected<Window*, std::string> open_window(const WindowProperties& properties) override;

  private:
    static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);
    void set_up_web_context();
    void warm_up_web_process();
    void settle_when_ready();
    void set_up_icons();
    void destroy_windows();

    Opener& opener_;
    std::vector<std::string> extra_navigable_origins_;
    Compositing compositing_;
    ShellConfig config_;
    GObjectPtr<WebKitWebContext> web_context_;
    // A web view in no window, holding a started web process of the program's own origin.
    GObjectPtr<WebKitWebView> warm_view_;
    guint warm_up_source_ = 0;
    // Start-up has settled once the first window's page is drawn, the warm view has loaded its
    // document, and the loop then idles; `settled` runs once.
    bool first_page_drawn_ = false, warm_document_loaded_ = false, settled_ = false;
    guint settle_source_ = 0;
    std::map<std::string, std::unique_ptr<GtkWindowImpl>, std::less<>> windows_;
    SingleInstance instance_;
    bool running_ = false;
    bool quit_requested_ = false;
};

// --- windows -------------------------------------------------------------------------------

void set_compositing(WebKitWebView* view, Compositing compositing) {
    webkit_settings_set_hardware_acceleration_policy(
        webkit_web_view_get_settings(view), compositing == Compositing::on
                                                ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS
                                                : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

GtkWindowImpl::GtkWindowImpl(GtkShell& shell, const WindowProperties& properties)
    : shell_(shell),
      properties_(properties),
      content_(GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new())) {
    for (const auto& source : shell_.config().page_scripts) {
        const std::unique_ptr<WebKitUserScript, FreeWith<webkit_user_script_unref>> script(
            webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
        webkit_user_content_manager_add_script(content_.get(), script.get());
    }
    compat::register_reply_handler(content_.get(), bridge_name);
    connect(content_.get(), "script-message-with-reply-received::tavren", +on_message, this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), properties_.title.c_str());
    gtk_window_set_decorated(GTK_WINDOW(window_), properties_.decorated);
    gtk_window_set_keep_above(GTK_WINDOW(window_), properties_.always_on_top);
    gtk_window_set_focus_on_map(GTK_WINDOW(window_), properties_.focused);
    if (properties_.transparent) {
        if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window_))) {
            gtk_widget_set_visual(window_, visual);
        }
        gtk_widget_set_app_paintable(window_, TRUE);
        if (properties_.outline_without_compositor)
            keep_outline_without_compositor(window_, *properties_.outline_without_compositor);
    }

    // Windows opened while the program runs (the quick-capture window) join the web process
    // started ahead for them, instead of waiting for one to start.
    if (WebKitWebView* warm = shell_.warm_view()) {
        view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", warm,
                                             "user-content-manager", content_.get(), nullptr));
    } else {
        view_ =
            WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", shell_.web_context(),
                                         "user-content-manager", content_.get(), nullptr));
    }
    // A transparent window's view joins the process started ahead in the warm view, and a view
    // there paints nothing at all without compositing: it keeps it.
    set_compositing(view_, properties_.transparent ? Compositing::on : shell_.compositing());
    if (properties_.transparent) {
        const GdkRGBA clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(view_, &clear);
    }
    connect(view_, "decide-policy", +on_decide_policy, this);
    connect(view_, "create", +on_create, this);
    use_own_script_dialogs(view_, shell_.config().product_name);
    connect(view_, "button-press-event", +on_button, this);
    connect(view_, "button-release-event", +on_button, this);
    connect(view_, "load-changed", +on_load_changed, this);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

    gtk_window_set_default_size(GTK_WINDOW(window_), pixels(properties_.size.width),
                                pixels(properties_.size.height));
    if (!properties_.resizable) {
        pin_size(window_, pixels(properties_.size.width), pixels(properties_.size.height));
    } else if (properties_.min_size) {
        GdkGeometry hints{};
        hints.min_width = pixels(properties_.min_size->width);
        hints.min_height = pixels(properties_.min_size->height);
        gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
    }
    if (properties_.position && GDK_IS_WAYLAND_DISPLAY(gtk_widget_get_display(window_))) {
        // A Wayland client cannot place its windows. As a child of the first window (the main
        // one) the compositor puts it over that window, centred on its monitor, where it would
        // otherwise land wherever its own placement rule says.
        if (GtkWidget* parent = shell_.first_window()) {
            gtk_window_set_transient_for(GTK_WINDOW(window_), GTK_WINDOW(parent));
            gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER_ON_PARENT);
        }
    } else if (properties_.position) {
        gtk_window_move(GTK_WINDOW(window_), static_cast<int>(properties_.position->x),
                        static_cast<int>(properties_.position->y));
    } else {
        gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    }
    connect(window_, "destroy", +on_destroy, this);

    if (properties_.hidden) {
        make_ready_hidden();
        return;
    }
    load_page();
    gtk_widget_show_all(window_);
    if (properties_.focused) {
        gtk_widget_grab_focus(GTK_WIDGET(view_));
        gtk_window_present(GTK_WINDOW(window_));
    }
}

Result GtkWindowImpl::apply_inner_size(Size size) {
    const int width = pixels(size.width);
    const int height = pixels(size.height);
    const ResizeNow resize = properties_.resizable ? resize_free : resize_pinned;
    if (properties_.outline_without_compositor)
        resize_within_outline(window_, width, height, resize);
    else
        resize(window_, width, height);
    return {};
}

Result GtkWindowImpl::apply_position(Position position) {
    gtk_window_move(GTK_WINDOW(window_), static_cast<int>(position.x),
                    static_cast<int>(position.y));
    return {};
}

// A web view that has never had a size gives its page no width to lay out in, and a page that
// measures itself then asks for a window to match: realizing the window without mapping it
// allocates its default size to the view, as showing would.
void GtkWindowImpl::make_ready_hidden() {
    gtk_widget_show(GTK_WIDGET(view_));
    gtk_widget_realize(window_);
    load_page();
}

Result GtkWindowImpl::show() {
    gtk_widget_show_all(window_);
    return {};
}

Result GtkWindowImpl::hide() {
    held_press_.reset();
    gtk_widget_hide(window_);
    // Loaded while nobody sees it, so the next show() finds a page that has never been used.
    replacing_page_ = true;
    load_page();
    return {};
}

void GtkWindowImpl::load_page() {
    webkit_web_view_load_uri(view_, (own_origin() + "/" + properties_.route).c_str());
}

Result GtkWindowImpl::focus() {
    gtk_widget_grab_focus(GTK_WIDGET(view_));
    guint32 time = gtk_get_current_event_time();
    if (time == GDK_CURRENT_TIME)
        time = x11_time_now(gtk_widget_get_window(window_));
    gtk_window_present_with_time(GTK_WINDOW(window_), time);
    return {};
}

Result GtkWindowImpl::set_background(Colour colour) {
    if (properties_.transparent) {
        if (properties_.outline_without_compositor)
            paint_outline_face(window_, colour);
        return {};
    }
    const GdkRGBA rgba{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, 1};
    webkit_web_view_set_background_color(view_, &rgba);
    // The window itself shows before its web view has a size, and around it while it grows.
    if (!background_css_) {
        background_css_ = GObjectPtr<GtkCssProvider>::adopt(gtk_css_provider_new());
        gtk_style_context_add_provider(gtk_widget_get_style_context(window_),
                                       GTK_STYLE_PROVIDER(background_css_.get()),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    char css[64];
    std::snprintf(css, sizeof css, "window { background-color: rgb(%u,%u,%u); }", colour.red,
                  colour.green, colour.blue);
    gtk_css_provider_load_from_data(background_css_.get(), css, -1, nullptr);
    return {};
}

Result GtkWindowImpl::close() {
    // Destroying the widget ends this object too (see on_destroy): touch nothing after it.
    gtk_widget_destroy(window_);
    return {};
}

Result GtkWindowImpl::start_dragging() {
    if (!held_press_)
        return std::unexpected("no pointer button is held");
    const auto press = *held_press_;
    held_press_.reset();
    gtk_window_begin_move_drag(GTK_WINDOW(window_), static_cast<int>(press.button),
                               static_cast<int>(press.x_root), static_cast<int>(press.y_root),
                               press.time);
    return {};
}

std::optional<Position> GtkWindowImpl::position() const {
    if (!gtk_widget_get_mapped(window_))
        return std::nullopt;
    int x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    return Position{static_cast<double>(x), static_cast<double>(y)};
}

std::optional<Rect> GtkWindowImpl::work_area() const {
    GdkWindow* surface = gtk_widget_get_window(window_);
    if (surface == nullptr)
        return std::nullopt;
    GdkMonitor* monitor =
        gdk_display_get_monitor_at_window(gdk_window_get_display(surface), surface);
    if (monitor == nullptr)
        return std::nullopt;
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    if (area.width <= 0 || area.height <= 0)
        return std::nullopt;
    return Rect{{static_cast<double>(area.x), static_cast<double>(area.y)},
                {static_cast<double>(area.width), static_cast<double>(area.height)}};
}

gboolean GtkWindowImpl::on_button(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto& window = *static_cast<GtkWindowImpl*>(self);
    if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY) {
        window.held_press_ = Press{event->button, event->x_root, event->y_root, event->time};
    } else if (event->type == GDK_BUTTON_RELEASE) {
        window.held_press_.reset();
    }
    return FALSE;  // the page sees every press and release as usual
}

void GtkWindowImpl::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    // Committed: the fresh page is the one that calls from now on. Finished without a commit:
    // the load failed, and no page of the old load is left to call.
    if (event == WEBKIT_LOAD_COMMITTED || event == WEBKIT_LOAD_FINISHED)
        static_cast<GtkWindowImpl*>(self)->replacing_page_ = false;
}

gboolean GtkWindowImpl::on_message(WebKitUserContentManager*, JSCValue* message,
                                   WebKitScriptMessageReply* reply, gpointer self) {
    auto& window = *static_cast<GtkWindowImpl*>(self);
    if (window.replacing_page_) {
        webkit_script_message_reply_return_error_message(reply, "This page has been replaced");
        return TRUE;
    }
    BridgeCall call{.origin = origin_of(webkit_web_view_get_uri(window.view_)),
                    .window_label = window.properties_.label};
    if (jsc_value_is_string(message)) {
        GCharPtr text(jsc_value_to_string(message));
        call.body = text.get();
    } else {
        GCharPtr text(jsc_value_to_json(message, 0));
        call.body = text ? text.get() : "";
    }
    const auto& bridge = window.shell_.config().bridge;
    auto answer = bridge ? bridge(call) : std::nullopt;
    if (!answer) {
        window.unanswered_.emplace_back(webkit_script_message_reply_ref(reply));
        if (window.unanswered_.size() > max_unanswered)
            window.unanswered_.pop_front();
        return TRUE;
    }
    // The page side unwraps {"ok": ..., "value" | "error": ...} into resolve or reject.
    const std::string envelope =
        std::string(answer->ok ? R"({"ok":true,"value":)" : R"({"ok":false,"error":)") +
        answer->json + "}";
    const auto value = GObjectPtr<JSCValue>::adopt(
        jsc_value_new_from_json(jsc_value_get_context(message), envelope.c_str()));
    webkit_script_message_reply_return_value(reply, value.get());
    return TRUE;
}

// Pages never leave the program's own origin, and only the main frame ever holds a document:
// the bridge judges a call by the page's address, and WebKitGTK does not say which frame sent
// it, so no sub-frame of any origin may load (not even one of ours, which a page of ours has
// no need for). A user's move to a web, mail or phone address goes to the system's handler
// instead.
gboolean GtkWindowImpl::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                         WebKitPolicyDecisionType type, gpointer self) {
    auto& window = *static_cast<GtkWindowImpl*>(self);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        if (compat::is_sub_frame_document(WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        return FALSE;
    }
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string address = uri ? uri : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        window.shell_.may_navigate_to(uri)) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    webkit_policy_decision_ignore(decision);
    if (webkit_navigation_action_is_user_gesture(action)) {
        if (const auto external = window.shell_.external_address(address))
            (void)window.shell_.opener().open_url(*external);
    }
    return TRUE;
}

void GtkWindowImpl::on_destroy(GtkWidget*, gpointer self) {
    auto& window = *static_cast<GtkWindowImpl*>(self);
    window.shell_.forget(window.properties_.label);  // deletes `window`
}

// --- the shell -----------------------------------------------------------------------------

void GtkShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
    auto& shell = *static_cast<GtkShell*>(self);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    std::optional<Asset> asset;
    if (const GUriPtr parsed{g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr)}) {
        const char* host = g_uri_get_host(parsed.get());
        if (host != nullptr && g_ascii_strcasecmp(host, own_host) == 0 && shell.config_.assets)
            asset = shell.config_.assets(g_uri_get_path(parsed.get()));
    }
    if (!asset) {
        const GErrorPtr error(g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", uri));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    const auto size = static_cast<gint64>(asset->bytes.size());
    auto* bytes_owner = new std::string(std::move(asset->bytes));
    const GBytesPtr bytes(g_bytes_new_with_free_func(
        bytes_owner->data(), bytes_owner->size(),
        [](gpointer owner) { delete static_cast<std::string*>(owner); }, bytes_owner));
    auto stream =
        GObjectPtr<GInputStream>::adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
    auto response = GObjectPtr<WebKitURISchemeResponse>::adopt(
        webkit_uri_scheme_response_new(stream.get(), size));
    webkit_uri_scheme_response_set_content_type(response.get(), asset->media_type.c_str());
    webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void GtkShell::set_up_web_context() {
    // Local storage and the rest of the site data live beside the settings, so they survive
    // restarts; without a home directory the session keeps them in memory only.
    std::string data_dir, cache_dir;
    if (const auto& data = config_.data_dir) {
        data_dir = (*data / "webview").string();
        cache_dir = (std::filesystem::path(g_get_user_cache_dir()) / config_.identifier / "webview")
                        .string();
    }
    web_context_ = GObjectPtr<WebKitWebContext>::adopt(
        compat::new_web_context(data_dir.empty() ? nullptr : data_dir.c_str(), cache_dir.c_str()));
    // Before any page loads: the scheme must be known when the first window asks for it.
    webkit_web_context_register_uri_scheme(web_context_.get(), scheme, on_scheme_request, this,
                                           nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_.get());
    // Secure, so pages count as a secure context; CORS-enabled, so their fetches to the
    // memory service carry an Origin and follow the CORS rules.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
}

void GtkShell::set_up_icons() {
    // The loaders own their pictures; the list only borrows them while GTK takes its own.
    std::vector<GObjectPtr<GdkPixbufLoader>> loaders;
    GList* icons = nullptr;
    for (const auto& png : config_.icons) {
        auto& loader =
            loaders.emplace_back(GObjectPtr<GdkPixbufLoader>::adopt(gdk_pixbuf_loader_new()));
        if (gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png.data()),
                                    png.size(), nullptr) &&
            gdk_pixbuf_loader_close(loader.get(), nullptr)) {
            if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get()))
                icons = g_list_append(icons, pixbuf);
        }
    }
    gtk_window_set_default_icon_list(icons);
    const std::unique_ptr<GList, FreeWith<g_list_free>> list(icons);
}

Result GtkShell::run(ShellConfig config) {
    config_ = std::move(config);
    g_set_application_name(config_.product_name.c_str());
    if (instance_.claim(config_.identifier, [this] {
            if (config_.reopened)
                config_.reopened();
        }) == SingleInstance::Claim::handed_over) {
        if (config_.handed_over)
            config_.handed_over();
        return {};
    }
    set_up_web_context();
    set_up_icons();

    for (const auto& properties : config_.windows) {
        if (auto created = create_window(properties); !created) {
            destroy_windows();
            return std::unexpected(created.error());
        }
    }
    if (config_.setup) {
        if (auto done = config_.setup(); !done) {
            destroy_windows();
            return done;
        }
    }
    if (!quit_requested_ && !windows_.empty()) {
        // Once start-up has settled, so it does not compete with the first window's load.
        warm_up_source_ = g_idle_add_full(
            G_PRIORITY_LOW,
            [](gpointer self) -> gboolean {
                auto& shell = *static_cast<GtkShell*>(self);
                shell.warm_up_source_ = 0;
                shell.warm_up_web_process();
                return G_SOURCE_REMOVE;
            },
            this, nullptr);
        running_ = true;
        gtk_main();
        running_ = false;
        if (warm_up_source_ != 0)
            g_source_remove(std::exchange(warm_up_source_, 0));
        if (settle_source_ != 0)
            g_source_remove(std::exchange(settle_source_, 0));
    }
    destroy_windows();
    return {};
}

void GtkShell::warm_up_web_process() {
    warm_view_ = GObjectPtr<WebKitWebView>::adopt(WEBKIT_WEB_VIEW(g_object_ref_sink(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_.get(), nullptr))));
    connect(
        warm_view_.get(), "load-changed",
        +[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
            if (event != WEBKIT_LOAD_FINISHED)
                return;
            auto& shell = *static_cast<GtkShell*>(self);
            shell.warm_document_loaded_ = true;
            shell.settle_when_ready();
        },
        this);
    // A document of the own origin, so the pages that join this process later are of the same
    // site and none of them is moved to a process of its own. The application's names one that
    // only fetches what such a page loads (nothing of it runs, and this view has no bridge);
    // without it the document is empty and fetches nothing.
    if (config_.warm_document.empty())
        webkit_web_view_load_html(warm_view_.get(), "", (own_origin() + "/").c_str());
    else
        webkit_web_view_load_uri(warm_view_.get(), (own_origin() + config_.warm_document).c_str());
}

void GtkShell::settle_when_ready() {
    if (!first_page_drawn_ || !warm_document_loaded_ || settled_ || settle_source_ != 0 ||
        !running_)
        return;
    settle_source_ = g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer self) -> gboolean {
            auto& shell = *static_cast<GtkShell*>(self);
            shell.settle_source_ = 0;
            shell.settled_ = true;
            if (shell.config_.settled)
                shell.config_.settled();
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
}

void GtkShell::quit() {
    quit_requested_ = true;
    if (running_)
        gtk_main_quit();
}

std::expected<Window*, std::string> GtkShell::open_window(const WindowProperties& properties) {
    if (!web_context_)
        return std::unexpected("the application is not running");
    auto& slot = windows_[properties.label];
    slot = std::make_unique<GtkWindowImpl>(*this, properties);
    if (!config_.windows.empty() && properties.label == config_.windows.front().label) {
        when_page_drawn(slot->view(), [this] {
            first_page_drawn_ = true;
            settle_when_ready();
        });
    }
    return slot.get();
}

Window* GtkShell::window(std::string_view label) {
    auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second.get();
}

bool GtkShell::may_navigate_to(const char* uri) const {
    if (uri != nullptr && std::string_view(uri) == "about:blank")
        return true;
    const auto origin = origin_of(uri);
    return origin == own_origin() ||
           (!origin.empty() &&
            std::ranges::find(extra_navigable_origins_, origin) != extra_navigable_origins_.end());
}

GtkWidget* GtkShell::first_window() const {
    if (config_.windows.empty())
        return nullptr;
    // While a window is being built its entry is still empty.
    const auto found = windows_.find(config_.windows.front().label);
    return found == windows_.end() || !found->second ? nullptr : found->second->widget();
}

void GtkShell::forget(const std::string& label) {
    // `label` belongs to the window about to be deleted: the copy outlives it.
    const std::string gone = label;  // NOLINT(performance-unnecessary-copy-initialization)
    windows_.erase(gone);
    if (config_.window_closed)
        config_.window_closed(gone);
}

void GtkShell::destroy_windows() {
    config_.window_closed = nullptr;  // the application is ending; nobody needs telling
    while (!windows_.empty())
        windows_.begin()->second->destroy_now();
}

}  // namespace

std::expected<Backend, std::string> create_backend(const std::string& identifier,
                                                   BackendOptions options) {
    // Before the display opens: GDK names its first windows after the program then.
    g_set_prgname(identifier.c_str());
    if (!gtk_init_check(nullptr, nullptr))
        return std::unexpected("cannot open the display");
    // After initialisation, which resets the class to the capitalised program name; the
    // program finds its own windows by this exact class.
    gdk_set_program_class(identifier.c_str());
    Backend backend;
    backend.opener = options.opener ? std::move(options.opener) : create_gio_opener();
    // The session decides, not the build: GTK takes Wayland where it can and X11 otherwise.
    GdkDisplay* display = gdk_display_get_default();
    backend.shell = std::make_unique<GtkShell>(
        *backend.opener, std::move(options.extra_navigable_origins), choose_compositing(display));
    if (GDK_IS_X11_DISPLAY(display)) {
        backend.global_shortcuts = create_x11_global_shortcuts();
        backend.workspace = create_x11_workspace();
    } else if (GDK_IS_WAYLAND_DISPLAY(display)) {
        backend.global_shortcuts = create_portal_global_shortcuts();
        backend.workspace = create_blind_workspace();
    } else {
        backend.global_shortcuts = create_unavailable_global_shortcuts(
            std::string("this session is neither X11 nor Wayland (") + G_OBJECT_TYPE_NAME(display) +
            "), so no global shortcut can be registered");
        backend.workspace = create_blind_workspace();
    }
    return backend;
}

}  // namespace tavren::platform::gtk

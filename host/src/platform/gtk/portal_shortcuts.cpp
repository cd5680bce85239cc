// The global shortcut on Wayland, through the desktop portal (org.freedesktop.portal.
// GlobalShortcuts): a Wayland client sees no keys outside its own windows, so the desktop binds
// the shortcut for it and says when it is pressed. Every portal call answers later, through a
// Request object's Response signal, so binding is a chain of callbacks on the main loop; what
// goes wrong there is reported as the synchronous path reports it, on standard error.
#include <gio/gio.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/gtk/glib_ptr.hpp"
#include "platform/gtk/wayland.hpp"
#include "platform/portal_trigger.hpp"

namespace tavren::platform::gtk {
namespace {

constexpr const char* portal_name = "org.freedesktop.portal.Desktop";
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";
constexpr const char* shortcuts_interface = "org.freedesktop.portal.GlobalShortcuts";
// Sent when binding, then compared with the ids in the bind answer and in each key signal, so all
// three uses must share this constant.
constexpr const char* shortcut_id = "quick-capture";
constexpr const char* failure_prefix = "Failed to register shortcut: ";
// Finding the portal may start it (D-Bus activation), which can take a moment on a busy desktop.
constexpr int portal_probe_timeout_ms = 10'000;

// Code 0 can arrive here as well, when a session was granted without a usable handle; it gets the
// general text.
std::string response_problem(guint32 code) {
    switch (code) {
        case 1:
            return "the desktop's confirmation was declined";
        default:
            return "the desktop's global-shortcuts portal refused it";
    }
}

// A registration runs through create_session(), bind() and report_binding(), each started by the
// portal's answer to the one before, and ends with binding_ either bound or failed. Callbacks
// receive raw pointers to this object, and generation_ tells them whether the registration they
// belong to is still the current one.
class PortalShortcuts final : public GlobalShortcuts {
  public:
    PortalShortcuts() {
        GErrorHolder error;
        bus_ = GObjectPtr<GDBusConnection>::adopt(
            g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
        if (!bus_)
            return;
        // With no signal name given, every signal of the interface arrives, and on_shortcut_signal
        // picks out the two it wants. Without a bus this is never reached, activated_ stays 0 and
        // register_shortcut reports the problem.
        activated_ = g_dbus_connection_signal_subscribe(
            bus_.get(), portal_name, shortcuts_interface, nullptr, portal_path, nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, +on_shortcut_signal, this, nullptr);
    }
    ~PortalShortcuts() override {
        // Entries exist only after a registration that had a bus, so bus_ is set whenever this
        // loop has something to do.
        for (auto* pending : pending_) {
            g_dbus_connection_signal_unsubscribe(bus_.get(), pending->subscription);
            delete pending;
        }
        close_session();
        if (bus_ && activated_ != 0)
            g_dbus_connection_signal_unsubscribe(bus_.get(), activated_);
    }

    Result unregister_all() override {
        ++generation_;  // answers still on their way belong to what is being removed
        close_session();
        handler_ = nullptr;
        binding_ = {ShortcutBinding::State::failed, true, {}, "no shortcut is registered"};
        return {};
    }

    ShortcutBinding binding() const override { return binding_; }

    // Success means only that the request is on its way; the outcome shows up later in binding().
    // Both early returns come before anything is changed, so a failed probe leaves an earlier
    // registration working. The probe itself blocks the caller, for at most ten seconds.
    Result register_shortcut(const Shortcut& shortcut, ShortcutHandler handler) override {
        if (!bus_)
            return std::unexpected(
                "no session bus, so the desktop's global-shortcuts portal "
                "cannot be reached");
        if (auto found = find_portal(); !found)
            return found;
        // Also empties session_, so key signals are ignored until the new session's handle has
        // arrived.
        close_session();
        shortcut_ = shortcut;
        handler_ = std::move(handler);
        // Must precede create_session(), since call() stamps the current number on everything it
        // sends.
        ++generation_;
        binding_ = {ShortcutBinding::State::pending, true, {}, {}};
        create_session();
        return {};
    }

  private:
    // Whose call a method reply answers.
    struct CallOf {
        PortalShortcuts* self;
        unsigned generation;
    };

    // A portal call awaiting its Response.
    struct Pending {
        PortalShortcuts* self;
        unsigned generation;
        // A plain function without captures, so whatever an answer needs it reaches through the
        // object passed to it.
        void (*answer)(PortalShortcuts&, guint32 code, GVariant* results);
        // Filled in once the subscription exists, because the subscription itself needs this
        // object's address as its data.
        guint subscription = 0;
    };

    // The portal must be there and speak GlobalShortcuts: its version property says both.
    Result find_portal() {
        GErrorHolder error;
        const auto reply =
            std::unique_ptr<GVariant, FreeWith<g_variant_unref>>(g_dbus_connection_call_sync(
                bus_.get(), portal_name, portal_path, "org.freedesktop.DBus.Properties", "Get",
                g_variant_new("(ss)", shortcuts_interface, "version"), G_VARIANT_TYPE("(v)"),
                G_DBUS_CALL_FLAGS_NONE, portal_probe_timeout_ms, nullptr, error.out()));
        // Only the arrival of a reply counts; the version number inside it is not read.
        if (!reply) {
            return std::unexpected("the desktop offers no global-shortcuts portal (" +
                                   std::string(shortcuts_interface) + "): " + error.message());
        }
        return {};
    }

    // A portal call: `token` names its Request object, whose Response is awaited first.
    using Answer = void (*)(PortalShortcuts&, guint32 code, GVariant* results);
    void call(const char* method, GVariant* parameters, const std::string& token, Answer answer) {
        std::string sender = g_dbus_connection_get_unique_name(bus_.get()) + 1;  // no ':'
        // An object path element cannot contain dots, and the portal makes the same replacement
        // when it builds the path.
        for (auto& c : sender)
            if (c == '.')
                c = '_';
        // With the unique name ":1.42" and the token "tavren3" this gives
        // "/org/freedesktop/portal/desktop/request/1_42/tavren3". The token must be the one sent
        // as handle_token, or the Response arrives on a path nobody listens to.
        const auto request = std::string(portal_path) + "/request/" + sender + "/" + token;
        auto* pending = new Pending{this, generation_, answer};
        pending_.push_back(pending);
        // Subscribed before the method is called, so that a quick Response cannot slip past.
        pending->subscription = g_dbus_connection_signal_subscribe(
            bus_.get(), portal_name, "org.freedesktop.portal.Request", "Response", request.c_str(),
            nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
            +[](GDBusConnection* bus, const gchar*, const gchar*, const gchar*, const gchar*,
                GVariant* parameters, gpointer data) {
                auto* pending = static_cast<Pending*>(data);
                // A request is answered once, so its subscription ends here. The entry leaves
                // pending_ before it is deleted, or the destructor would free it a second time.
                g_dbus_connection_signal_unsubscribe(bus, pending->subscription);
                std::erase(pending->self->pending_, pending);
                guint32 code = 2;
                GVariant* results = nullptr;
                // The "@" format hands over a reference to the dictionary, released below once the
                // answer has run; an answer must copy any text it wants to keep.
                g_variant_get(parameters, "(u@a{sv})", &code, &results);
                // A later registration has replaced this one meanwhile: its answer is stale.
                if (pending->generation == pending->self->generation_)
                    pending->answer(*pending->self, code, results);
                g_variant_unref(results);
                delete pending;
            },
            pending, nullptr);
        // The reply to the method itself matters only when it is an error; the real result comes
        // through the Response. The connection takes over the floating `parameters`.
        g_dbus_connection_call(
            bus_.get(), portal_name, portal_path, shortcuts_interface, method, parameters,
            G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
            +[](GObject* source, GAsyncResult* result, gpointer data) {
                GErrorHolder error;
                const std::unique_ptr<GVariant, FreeWith<g_variant_unref>> reply(
                    g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, error.out()));
                // Owned from the first moment, so it is freed on success, on failure and when
                // stale.
                const std::unique_ptr<CallOf> call(static_cast<CallOf*>(data));
                // A later registration has replaced this one meanwhile: its failure is stale.
                if (!reply && call->generation == call->self->generation_) {
                    call->self->fail("the desktop's global-shortcuts portal failed: " +
                                     error.message());
                }
            },
            new CallOf{this, generation_});
    }

    // Numbers are never reused within this object. A first registration uses "tavren1" for its
    // request, "tavren2" for the session and "tavren3" for the binding, so the next one starts at
    // "tavren4" and cannot collide with requests still open.
    std::string next_token() { return "tavren" + std::to_string(++tokens_); }

    void create_session() {
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
        // Kept in a variable because it is needed twice, in the options and for the path in
        // call(). The session's own token is not kept, since the answer carries the full handle.
        const auto token = next_token();
        g_variant_builder_add(&options, "{sv}", "handle_token",
                              g_variant_new_string(token.c_str()));
        g_variant_builder_add(&options, "{sv}", "session_handle_token",
                              g_variant_new_string(next_token().c_str()));
        call(
            "CreateSession", g_variant_new("(a{sv})", &options), token,
            +[](PortalShortcuts& self, guint32 code, GVariant* results) {
                const gchar* session = nullptr;
                // The handle is looked up as a string; a missing one, or one of another type,
                // counts as a refusal even with code 0.
                if (code != 0 || !g_variant_lookup(results, "session_handle", "&s", &session)) {
                    self.fail(response_problem(code));
                    return;
                }
                // Copies the text, which is borrowed from `results`. It has to be set before
                // bind(), which sends it as an object path.
                self.session_ = session;
                self.bind();
            });
    }

    void bind() {
        GVariantBuilder info;
        g_variant_builder_init(&info, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&info, "{sv}", "description",
                              g_variant_new_string("Open the quick-capture card"));
        // Only a wish: the desktop may settle on other keys, which report_binding() then reads
        // from the answer.
        g_variant_builder_add(&info, "{sv}", "preferred_trigger",
                              g_variant_new_string(portal_trigger(shortcut_).c_str()));
        GVariantBuilder shortcuts;
        g_variant_builder_init(&shortcuts, G_VARIANT_TYPE("a(sa{sv})"));
        // Adding the inner builder also finishes it, so `info` is not ended or cleared separately;
        // the same goes for the builders passed to g_variant_new below.
        g_variant_builder_add(&shortcuts, "(sa{sv})", shortcut_id, &info);
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
        const auto token = next_token();
        g_variant_builder_add(&options, "{sv}", "handle_token",
                              g_variant_new_string(token.c_str()));
        call(
            "BindShortcuts",
            g_variant_new("(oa(sa{sv})sa{sv})", session_.c_str(), &shortcuts, "", &options), token,
            +[](PortalShortcuts& self, guint32 code, GVariant* results) {
                if (code != 0) {
                    self.fail(response_problem(code));
                    return;
                }
                self.report_binding(results);
            });
    }

    // The desktop may have bound another trigger than the one asked for (the user chose it);
    // say which, since that is what the user must press.
    void report_binding(GVariant* results) {
        GVariant* bound = g_variant_lookup_value(results, "shortcuts", G_VARIANT_TYPE("a(sa{sv})"));
        bool found = false;
        if (bound != nullptr) {
            GVariantIter iter;
            g_variant_iter_init(&iter, bound);
            const gchar* id = nullptr;
            GVariant* properties = nullptr;
            // The loop function releases `properties` before each next step and at the end, which
            // makes `continue` fine; a `break` would have to release it by hand.
            while (g_variant_iter_loop(&iter, "(&s@a{sv})", &id, &properties)) {
                if (std::string_view(id) != shortcut_id)
                    continue;
                found = true;
                const gchar* description = nullptr;
                // Bound even if the desktop gives no description; the trigger text then stays
                // empty.
                binding_ = {ShortcutBinding::State::bound, true, {}, {}};
                if (g_variant_lookup(properties, "trigger_description", "&s", &description) &&
                    description != nullptr && description[0] != '\0') {
                    binding_.trigger = description;
                    std::cerr << "Quick-capture shortcut bound by the desktop: " << description
                              << std::endl;
                }
            }
            // The lookup returned a reference of its own, unlike the borrowed strings inside it.
            g_variant_unref(bound);
        }
        // An answer with code 0 can still lack the shortcut, through a missing list or one without
        // this id, and that counts as a failure.
        if (!found)
            fail("the desktop did not bind it");
    }

    // Said on standard error as at start-up, and kept for the settings page to show.
    void fail(const std::string& why) {
        std::cerr << failure_prefix << why << std::endl;
        binding_ = {ShortcutBinding::State::failed, true, {}, why};
    }

    void close_session() {
        if (session_.empty() || !bus_)
            return;
        // Sent without a callback, so nobody waits for the outcome or learns of an error.
        g_dbus_connection_call(bus_.get(), portal_name, session_.c_str(),
                               "org.freedesktop.portal.Session", "Close", nullptr, nullptr,
                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
        // Makes a second call do nothing, and on_shortcut_signal drops whatever the old session
        // still sends.
        session_.clear();
    }

    static void on_shortcut_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                   const gchar* signal, GVariant* parameters, gpointer data) {
        auto& self = *static_cast<PortalShortcuts*>(data);
        const std::string_view name(signal);
        // The type is checked before unpacking, because g_variant_get requires the value to match
        // its format string.
        if ((name != "Activated" && name != "Deactivated") ||
            !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(osta{sv})")))
            return;
        const gchar* session = nullptr;
        const gchar* id = nullptr;
        guint64 timestamp = 0;
        g_variant_get(parameters, "(&o&sta{sv})", &session, &id, &timestamp, nullptr);
        // Accepts a key only for the current session and this id, and only while a handler is set.
        if (self.session_.empty() || self.session_ != session ||
            std::string_view(id) != shortcut_id || !self.handler_)
            return;
        // The handler is given the shortcut that was asked for, even where the desktop bound a
        // different trigger.
        self.handler_(self.shortcut_, {.state = name == "Activated" ? ShortcutState::pressed
                                                                    : ShortcutState::released});
    }

    GObjectPtr<GDBusConnection> bus_;
    guint activated_ = 0;
    Shortcut shortcut_;
    ShortcutHandler handler_;
    std::string session_;
    // Raised by every registration and removal. If a call goes out under 1 and a new registration
    // raises this to 2, the late answer still carries 1 and is dropped.
    unsigned generation_ = 0;
    ShortcutBinding binding_;
    unsigned tokens_ = 0;
    // Owns its entries: each is deleted by its own Response or, failing that, by the destructor.
    std::vector<Pending*> pending_;
};

}  // namespace

// Returns an object even without a session bus; the caller learns of that from
// register_shortcut().
std::unique_ptr<GlobalShortcuts> create_portal_global_shortcuts() {
    return std::make_unique<PortalShortcuts>();
}

}  // namespace tavren::platform::gtk

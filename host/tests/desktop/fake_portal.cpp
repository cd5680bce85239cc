// A stand-in for the desktop portal's GlobalShortcuts interface on a private session bus: it
// answers CreateSession and BindShortcuts the way xdg-desktop-portal does (a Request object
// whose Response signal carries the outcome), prints each call on standard output, and on
// SIGUSR1 fires Activated then Deactivated for every shortcut it bound, as a key press would.
//
//   fake_portal [--refuse | --decline]
//     --refuse   BindShortcuts answers "other error" (2)
//     --decline  BindShortcuts answers "cancelled by the user" (1)
#include <gio/gio.h>
#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Serves twice: as the path of the exported object, from which Activated and Deactivated are sent,
// and as the prefix of each request and session handle.
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";

// GDBus checks incoming calls against this description, so on_call only gets the two methods
// declared here, with arguments of these types, and unpacks them unchecked. The Request interface
// is absent because its Response signal is emitted on a bare path, with no object registered
// there.
constexpr const char* introspection = R"xml(
<node>
  <interface name="org.freedesktop.portal.GlobalShortcuts">
    <method name="CreateSession">
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <method name="BindShortcuts">
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="a(sa{sv})" name="shortcuts" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <signal name="Activated">
      <arg type="o" name="session_handle"/>
      <arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/>
      <arg type="a{sv}" name="options"/>
    </signal>
    <signal name="Deactivated">
      <arg type="o" name="session_handle"/>
      <arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/>
      <arg type="a{sv}" name="options"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)xml";

// Shared by the D-Bus callbacks and the signal handlers through their user data pointer. They all
// run from main's loop on one thread, so it has no lock, and it must outlive that loop.
struct Portal {
    // Sent as the code of the Response to BindShortcuts: 0 grants the shortcuts, other values
    // return no results.
    guint32 bind_response = 0;
    GDBusConnection* bus = nullptr;
    // Only the latest session is kept: a second CreateSession replaces the first.
    std::string session;
    // Ids in the order they were bound. Granted calls add to the list, so an id bound twice fires
    // twice.
    std::vector<std::string> bound;
};

// The object path of a request or session: the caller's unique name without ':' and with '_'
// for '.', then the caller's token.
std::string handle_for(const char* kind, const char* sender, const char* token) {
    // Skips the leading ':'. Sender ":1.42" with kind "request" and token "t1" gives
    // "/org/freedesktop/portal/desktop/request/1_42/t1".
    std::string name = sender + 1;
    for (auto& c : name)
        if (c == '.')
            c = '_';
    return std::string(portal_path) + "/" + kind + "/" + name + "/" + token;
}

// Gives an empty string when the key is missing or its value is not a string. The looked-up
// pointer is borrowed from `options`, so the text is copied out before a caller drops the
// dictionary.
std::string option(GVariant* options, const char* key) {
    const char* value = nullptr;
    return g_variant_lookup(options, key, "&s", &value) ? value : "";
}

// Broadcasts the outcome from the request's own path, where a client listens for it. A floating
// `results`, as g_variant_builder_end returns, is consumed here, so callers don't unref it.
void respond(Portal& portal, const std::string& request, guint32 code, GVariant* results) {
    g_dbus_connection_emit_signal(portal.bus, nullptr, request.c_str(),
                                  "org.freedesktop.portal.Request", "Response",
                                  g_variant_new("(u@a{sv})", code, results), nullptr);
}

void on_call(GDBusConnection*, const char* sender, const char*, const char*, const char* method,
             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto& portal = *static_cast<Portal*>(data);
    if (std::string_view(method) == "CreateSession") {
        GVariant* options = g_variant_get_child_value(parameters, 0);
        const auto request = handle_for("request", sender, option(options, "handle_token").c_str());
        portal.session =
            handle_for("session", sender, option(options, "session_handle_token").c_str());
        g_variant_unref(options);
        std::printf("CreateSession\n");
        // The reply goes out before the Response, so the caller learns the handle before its
        // outcome arrives. It also consumes the invocation, which owns `parameters`.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", request.c_str()));
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&results, "{sv}", "session_handle",
                              g_variant_new_string(portal.session.c_str()));
        respond(portal, request, 0, g_variant_builder_end(&results));
        return;
    }
    // BindShortcuts
    const char* session = nullptr;
    GVariantIter* shortcuts = nullptr;
    const char* parent = nullptr;
    GVariant* options = nullptr;
    // The '&' strings are borrowed from `parameters` and are not read after the reply below. The
    // iterator and the '@' dictionary are owned here and are released by hand.
    g_variant_get(parameters, "(&oa(sa{sv})&s@a{sv})", &session, &shortcuts, &parent, &options);
    const auto request = handle_for("request", sender, option(options, "handle_token").c_str());
    g_variant_unref(options);
    GVariantBuilder bound;
    g_variant_builder_init(&bound, G_VARIANT_TYPE("a(sa{sv})"));
    const char* id = nullptr;
    GVariant* info = nullptr;
    // The loop call releases the previous `info` on each turn, so the body must not unref it, and
    // leaving early would leak it.
    while (g_variant_iter_loop(shortcuts, "(&s@a{sv})", &id, &info)) {
        // An unknown session is only noted in the output; the shortcut is bound all the same.
        std::printf("BindShortcuts %s %s%s\n", id, option(info, "preferred_trigger").c_str(),
                    portal.session == session ? "" : " (unknown session)");
        portal.bound.emplace_back(id);
        GVariantBuilder properties;
        g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&properties, "{sv}", "description",
                              g_variant_new_string(option(info, "description").c_str()));
        // A fixed text, whatever trigger the caller preferred.
        g_variant_builder_add(&properties, "{sv}", "trigger_description",
                              g_variant_new_string("Super+Alt+N"));
        // Passing the builder's address ends it and takes its contents, so each turn starts a new
        // one.
        g_variant_builder_add(&bound, "(sa{sv})", id, &properties);
    }
    g_variant_iter_free(shortcuts);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", request.c_str()));
    GVariantBuilder results;
    g_variant_builder_init(&results, G_VARIANT_TYPE("a{sv}"));
    if (portal.bind_response == 0) {
        g_variant_builder_add(&results, "{sv}", "shortcuts", g_variant_builder_end(&bound));
    } else {
        // The list was built before the outcome was looked at: unsent, it has to be freed here,
        // and the ids forgotten so that SIGUSR1 fires nothing.
        g_variant_builder_clear(&bound);
        portal.bound.clear();
    }
    respond(portal, request, portal.bind_response, g_variant_builder_end(&results));
}

// The interface has a single property, `version`, so the name needs no check.
GVariant* on_get(GDBusConnection*, const char*, const char*, const char*, const char*, GError**,
                 gpointer) {
    return g_variant_new_uint32(1);
}

// GLib calls this from the main loop, not inside the signal handler itself, so allocating,
// printing and using D-Bus are allowed here. Returning G_SOURCE_CONTINUE keeps it installed for
// further presses.
gboolean on_press(gpointer data) {
    auto& portal = *static_cast<Portal*>(data);
    for (const auto& id : portal.bound) {
        for (const char* signal : {"Activated", "Deactivated"}) {
            GVariantBuilder options;
            g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
            // The timestamp is in milliseconds: 5,000,000 µs becomes 5000. The cast matters
            // because "t" reads a 64-bit value from the variable arguments.
            g_dbus_connection_emit_signal(
                portal.bus, nullptr, portal_path, "org.freedesktop.portal.GlobalShortcuts", signal,
                g_variant_new("(ost@a{sv})", portal.session.c_str(), id.c_str(),
                              static_cast<guint64>(g_get_monotonic_time() / 1000),
                              g_variant_builder_end(&options)),
                nullptr);
        }
        std::printf("Activated %s\n", id.c_str());
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
    // Line buffering lets a test reading through a pipe see each line as it is printed, rather
    // than when a buffer fills or the program ends.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    Portal portal;
    // With both options given, the last one wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--refuse") {
            portal.bind_response = 2;
        } else if (arg == "--decline") {
            portal.bind_response = 1;
        } else {
            std::fprintf(stderr, "usage: fake_portal [--refuse | --decline]\n");
            return 2;
        }
    }
    GError* error = nullptr;
    portal.bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (portal.bus == nullptr) {
        std::fprintf(stderr, "fake_portal: no session bus: %s\n", error->message);
        return 1;
    }
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
    const GDBusInterfaceVTable vtable{on_call, on_get, nullptr, {}};
    // Exported before the name is requested, so a client that sees the name, or a test that reads
    // "ready", finds the object in place.
    g_dbus_connection_register_object(portal.bus, portal_path, node->interfaces[0], &vtable,
                                      &portal, nullptr, nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_bus_own_name_on_connection(
        portal.bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
        +[](GDBusConnection*, const char*, gpointer) { std::printf("ready\n"); },
        +[](GDBusConnection*, const char*, gpointer loop) {
            std::fprintf(stderr, "fake_portal: cannot own the portal's name\n");
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
        },
        loop, nullptr);
    g_unix_signal_add(SIGUSR1, on_press, &portal);
    // Leaves the loop so that main returns 0 instead of the process being killed by the signal.
    g_unix_signal_add(
        SIGTERM,
        +[](gpointer loop) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        loop);
    g_main_loop_run(loop);
    return 0;
}

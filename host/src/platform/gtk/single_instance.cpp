/*
 * Registers a GApplication under the identifier; a start that finds it already owned sends the
 * owner an activation, while the owner keeps the callback that such activations run.
 */
#include "platform/gtk/single_instance.hpp"

namespace tavren::platform::gtk {

SingleInstance::Claim SingleInstance::claim(const std::string& identifier,
                                            std::function<void()> reopened) {
    // g_application_new requires a valid identifier, so a malformed one ends here with nothing
    // registered.
    if (!g_application_id_is_valid(identifier.c_str()))
        return Claim::alone;
    application_ = GObjectPtr<GApplication>::adopt(
        g_application_new(identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS));
    GErrorHolder error;
    if (!g_application_register(application_.get(), nullptr, error.out())) {
        application_ = {};
        return Claim::alone;
    }
    if (g_application_get_is_remote(application_.get())) {
        g_application_activate(application_.get());
        // The request is only queued; it must be on the bus before this process ends.
        if (GDBusConnection* bus = g_application_get_dbus_connection(application_.get()))
            g_dbus_connection_flush_sync(bus, nullptr, nullptr);
        return Claim::handed_over;
    }
    reopened_ = std::move(reopened);
    // The handler gets a bare pointer to this object, which must therefore stay at its address for
    // as long as the application can emit.
    connect(
        application_.get(), "activate",
        +[](GApplication*, gpointer self) {
            auto& instance = *static_cast<SingleInstance*>(self);
            if (instance.reopened_)
                instance.reopened_();
        },
        this);
    return Claim::first;
}

}  // namespace tavren::platform::gtk

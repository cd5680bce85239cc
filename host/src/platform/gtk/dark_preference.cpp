/*
 * Checks GTK's dark-variant flag, then the theme name, then GTK_THEME, which alone decides when
 * there is no default settings object.
 */
#include "platform/gtk/dark_preference.hpp"

#include <gtk/gtk.h>

#include "platform/gtk/glib_ptr.hpp"

namespace tavren::platform::gtk {

bool desktop_prefers_dark() {
    GtkSettings* settings = gtk_settings_get_default();
    if (settings != nullptr) {
        gboolean prefer_dark = FALSE;
        g_object_get(settings, "gtk-application-prefer-dark-theme", &prefer_dark, nullptr);
        if (prefer_dark)
            return true;
        gchar* name = nullptr;
        g_object_get(settings, "gtk-theme-name", &name, nullptr);
        // g_object_get returned a fresh copy of the string; owning it frees it on either way out.
        const GCharPtr owned(name);
        if (name != nullptr && g_str_has_suffix(name, "-dark"))
            return true;
    }
    const char* forced = g_getenv("GTK_THEME");
    return forced != nullptr && g_str_has_suffix(forced, ":dark");
}

}  // namespace tavren::platform::gtk

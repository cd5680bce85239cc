// Whether the desktop asks for a dark look, read as WebKitGTK reads it for the pages'
// `prefers-color-scheme`, so that the host's guess before a page has painted is the page's own.
#pragma once

namespace tavren::platform::gtk {

// True when GTK prefers its dark variant, its theme's name ends in "-dark" or GTK_THEME names
// a ":dark" variant.
bool desktop_prefers_dark();

}  // namespace tavren::platform::gtk

// A page's alert(), confirm() and prompt() as the program's own dialogs: WebKitGTK's built-in
// ones are titled "JavaScript - " and the page's address, which means nothing to a user.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace tavren::platform::gtk {

// Answers the web view's script dialogs with modal dialogs titled `title`, over its window.
// A "leave this page?" question keeps WebKit's own handling.
void use_own_script_dialogs(WebKitWebView* view, const std::string& title);

}  // namespace tavren::platform::gtk

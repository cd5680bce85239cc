// Addresses the program hands to the system's default handler: web pages, mail and phone
// links. Anything else (file:, custom schemes, ...) is refused, so no page can make the system
// open a local program or file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/plugin.hpp"

namespace tavren {

// True for an absolute http:, https:, mailto: or tel: address (scheme in any letter case).
bool is_external_url(std::string_view url);

// What goes to the system's handler for `url`: nullopt for an address that is not external;
// otherwise the address itself, except that a mail link loses its "attach" and "attachment"
// fields, with which a page could have the mail program attach a local file to a message
// the user then sends without seeing it.
std::optional<std::string> external_address(std::string_view url);

// The opener plug-in (first in installation order): its page script routes qualifying link
// clicks to "plugin:opener|open_url", which hands the address to the system.
Plugin opener_plugin();

}  // namespace tavren

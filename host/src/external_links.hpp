// Addresses the program hands to the system's default handler: web pages, mail and phone
// links. Anything else (file:, custom schemes, ...) is refused, so no page can make the system
// open a local program or file.
#pragma once

#include <string_view>

#include "plugin.hpp"

namespace tavren {

// True for an absolute http:, https:, mailto: or tel: address (scheme in any letter case).
bool is_external_url(std::string_view url);

// The opener plug-in (first in installation order): its page script routes qualifying link
// clicks to "plugin:opener|open_url", which hands the address to the system.
Plugin opener_plugin();

}  // namespace tavren

#pragma once

#include <string_view>

namespace memoryd {

// True when a Host header names this service: a loopback address, "localhost" or the bound
// address, with the bound port (a loopback name may leave the port out). Anything else may be
// a rebinding page's name for us.
bool is_own_host(std::string_view host, std::string_view bound_host, int port);

}  // namespace memoryd

#include "host_rule.hpp"

#include <string>

#include "engine/text.hpp"

namespace memoryd {
namespace {

bool is_loopback_name(std::string_view name) {
    if (ascii_lower(name) == "localhost" || name == "::1") {
        return true;
    }
    // 127.0.0.0/8 in dotted decimal.
    int parts = 0;
    std::string_view rest = name;
    while (true) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        if (part.empty() || part.size() > 3 ||
            part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) {
            return false;
        }
        ++parts;
        if (dot == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(dot + 1);
    }
    return parts == 4;
}

}  // namespace

bool is_own_host(std::string_view host, std::string_view bound_host, int port) {
    std::string_view name = host;
    std::string_view port_text;
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        name = host.substr(1, close - 1);
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            return false;
        }
        port_text = rest.empty() ? rest : rest.substr(1);
    } else if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        name = host.substr(0, colon);
        port_text = host.substr(colon + 1);
    }
    // A missing port is the default one, which only a loopback name may leave out: a page
    // rebinding its own name to this machine always sends that name.
    if (port_text.empty()) {
        return !name.empty() && is_loopback_name(name) && host.back() != ':';
    }
    if (port_text != std::to_string(port)) {
        return false;
    }
    return is_loopback_name(name) ||
           (!name.empty() && ascii_lower(name) == ascii_lower(bound_host) &&
            bound_host != "0.0.0.0" && bound_host != "::");
}

}  // namespace memoryd

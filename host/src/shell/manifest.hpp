// The fixed configuration compiled into the program: identity, the window declared up front,
// the icons and the permissions pages receive through the bridge.
#pragma once

#include <span>
#include <string_view>

#include "platform/platform.hpp"

namespace tavren {

struct Identity {
    std::string_view product_name;
    std::string_view version;
    std::string_view identifier;
    std::string_view description;
};

// One operation of the shell or of a plug-in that pages may call ("window", "start_dragging").
struct GrantedOperation {
    std::string_view service;
    std::string_view operation;
};

struct PermissionGrant {
    std::span<const std::string_view> windows;  // labels the grant applies to
    std::span<const GrantedOperation> operations;

    bool allows(std::string_view window_label, std::string_view service,
                std::string_view operation) const;
};

struct Manifest {
    Identity identity;
    platform::WindowProperties main_window;
    std::span<const std::string_view> icons;  // files under host/icons, as the bundle lists them
    PermissionGrant grant;
};

const Manifest& manifest();

}  // namespace tavren

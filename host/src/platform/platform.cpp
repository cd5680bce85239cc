// The checks every backend shares. They run before any value reaches a backend, so a backend
// never converts a number it cannot hold, and the in-memory backend refuses exactly what the
// desktop one refuses.
#include "platform/platform.hpp"

#include <cmath>

namespace tavren::platform {
namespace {

bool within_extent(double value) {
    return std::isfinite(value) && std::fabs(value) <= max_window_extent;
}

}  // namespace

Result check_size(Size size) {
    if (!std::isfinite(size.width) || !std::isfinite(size.height))
        return std::unexpected("window size must be a finite number of pixels");
    // Below one pixel a size is no window at all (1e-300 would otherwise pass as "positive").
    if (size.width < 1 || size.height < 1)
        return std::unexpected("window size must be at least 1 x 1 pixels");
    if (size.width > max_window_extent || size.height > max_window_extent)
        return std::unexpected("window size must be at most 32767 x 32767 pixels");
    return {};
}

Result check_position(Position position) {
    if (!within_extent(position.x) || !within_extent(position.y))
        return std::unexpected(
            "window position must be finite and within 32767 pixels of the origin");
    return {};
}

Result Window::set_inner_size(Size size) {
    if (auto checked = check_size(size); !checked)
        return checked;
    return apply_inner_size(size);
}

Result Window::set_position(Position position) {
    if (auto checked = check_position(position); !checked)
        return checked;
    return apply_position(position);
}

std::expected<Window*, std::string> Shell::create_window(const WindowProperties& properties) {
    if (window(properties.label) != nullptr)
        return std::unexpected("a window labelled \"" + properties.label + "\" already exists");
    if (auto checked = check_size(properties.size); !checked)
        return std::unexpected(checked.error());
    if (properties.min_size) {
        if (auto checked = check_size(*properties.min_size); !checked)
            return std::unexpected("minimum " + checked.error());
    }
    if (properties.position) {
        if (auto checked = check_position(*properties.position); !checked)
            return std::unexpected(checked.error());
    }
    return open_window(properties);
}

}  // namespace tavren::platform

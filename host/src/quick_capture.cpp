#include "quick_capture.hpp"

#include <stdexcept>

namespace tavren {

// Not built yet; the commands say so instead of pretending to work.
void show_quick_capture_window(App&) {}

platform::Result resize_quick_capture(App&, double, double) {
    return std::unexpected("resize_quick_capture is not available yet");
}

void close_quick_capture(App&) {
    throw std::runtime_error("close_quick_capture is not available yet");
}

}  // namespace tavren

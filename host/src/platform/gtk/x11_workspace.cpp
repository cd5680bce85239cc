#include "platform/gtk/x11.hpp"

namespace tavren::platform::gtk {
namespace {

class X11Workspace final : public Workspace {
  public:
    std::optional<RunningApplication> frontmost_application() override { return std::nullopt; }
    bool activate(std::int32_t, std::uint32_t) override { return false; }
    std::optional<Position> cursor_position() override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<Workspace> create_x11_workspace() {
    return std::make_unique<X11Workspace>();
}

}  // namespace tavren::platform::gtk

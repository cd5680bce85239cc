#include "platform/gtk/x11.hpp"

namespace tavren::platform::gtk {
namespace {

class X11GlobalShortcuts final : public GlobalShortcuts {
  public:
    Result unregister_all() override { return {}; }
    Result register_shortcut(const Shortcut&, ShortcutHandler) override {
        return std::unexpected("global shortcuts are not supported yet");
    }
};

}  // namespace

std::unique_ptr<GlobalShortcuts> create_x11_global_shortcuts() {
    return std::make_unique<X11GlobalShortcuts>();
}

}  // namespace tavren::platform::gtk

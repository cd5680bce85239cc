/*
 * Implements the shortcut and workspace interfaces for sessions that offer neither, so callers
 * hold ordinary objects that report failure or nothing.
 */
#include <utility>

#include "platform/gtk/wayland.hpp"

namespace tavren::platform::gtk {
namespace {

// Clearing succeeds because nothing can have been registered.
class UnavailableShortcuts final : public GlobalShortcuts {
  public:
    explicit UnavailableShortcuts(std::string reason) : reason_(std::move(reason)) {}
    Result unregister_all() override { return {}; }
    Result register_shortcut(const Shortcut&, ShortcutHandler) override {
        // Copied, not moved: later attempts must report the same reason.
        return std::unexpected(reason_);
    }

  private:
    std::string reason_;
};

// Empty results mean "unknown", and activate() reports failure whichever application it is given.
class BlindWorkspace final : public Workspace {
  public:
    std::optional<RunningApplication> frontmost_application() override { return std::nullopt; }
    bool activate(std::int32_t, std::uint32_t) override { return false; }
    std::optional<Position> cursor_position() override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<GlobalShortcuts> create_unavailable_global_shortcuts(std::string reason) {
    return std::make_unique<UnavailableShortcuts>(std::move(reason));
}

std::unique_ptr<Workspace> create_blind_workspace() {
    return std::make_unique<BlindWorkspace>();
}

}  // namespace tavren::platform::gtk

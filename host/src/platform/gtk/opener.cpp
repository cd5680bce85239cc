#include <gio/gio.h>

#include "platform/gtk/backend.hpp"
#include "platform/gtk/glib_ptr.hpp"

namespace tavren::platform::gtk {
namespace {

// Through GIO's registered handlers only, never a shell. Which addresses come here is the
// callers' rule (the opener plug-in and the navigation policy both apply it first).
class GioOpener final : public Opener {
  public:
    Result open_url(std::string_view url) override {
        const std::string address(url);
        GErrorHolder error;
        if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, error.out())) {
            return std::unexpected(error.message());
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<Opener> create_gio_opener() {
    return std::make_unique<GioOpener>();
}

}  // namespace tavren::platform::gtk

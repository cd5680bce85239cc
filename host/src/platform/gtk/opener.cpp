#include <gio/gio.h>

#include "external_links.hpp"
#include "platform/gtk/backend.hpp"
#include "platform/gtk/glib_ptr.hpp"

namespace tavren::platform::gtk {
namespace {

// Through GIO's registered handlers only, never a shell, and only for web, mail and phone
// addresses, whatever the caller checked before.
class GioOpener final : public Opener {
  public:
    Result open_url(std::string_view url) override {
        const std::string address(url);
        if (!is_external_url(address)) {
            return std::unexpected("not an http, https, mailto or tel address: " + address);
        }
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

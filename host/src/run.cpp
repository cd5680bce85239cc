// The program itself: start-up on the Linux desktop with the embedded tables. Kept apart from
// the core library so tests can run the same start-up on other backends and tables.
#include "features/application.hpp"
#include "platform/gtk/backend.hpp"

namespace tavren {

void run() {
    auto backend = platform::gtk::create_backend(std::string(manifest().identity.identifier));
    if (!backend)
        fatal(std::string(run_failed) + backend.error());
    run_application(*backend, web_assets(), host_resources());
}

}  // namespace tavren

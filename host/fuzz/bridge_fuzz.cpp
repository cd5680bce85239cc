// Any bytes as a message from a page of the program's own origin, through the bridge and the
// command dispatcher to the real commands on the in-memory backend: every message is answered
// with JSON, and no answer leaves the quick-capture window larger than the work area.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "features/app_state.hpp"
#include "features/commands.hpp"
#include "features/quick_capture.hpp"
#include "platform/fake/fake_platform.hpp"
#include "shell/bridge.hpp"
#include "shell/external_links.hpp"

namespace {

using namespace tavren;

constexpr platform::Rect work_area{{0, 30}, {1920, 1050}};

struct Harness {
    platform::fake::FakeBackend fake;
    // Saving settings and captures fails at once instead of writing to the user's data
    // directory.
    App app{fake.shell, fake.global_shortcuts, fake.workspace, fake.opener,
            make_app_state([]() -> Result<std::filesystem::path> {
                return fail(ErrorKind::storage, "no store while fuzzing");
            })};
    Bridge bridge{app, dispatch_command, manifest().grant, {opener_plugin()}};

    Harness() {
        fake.shell.work_area = work_area;
        fake.workspace.cursor = platform::Position{1900, 1070};
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // capture_memory prints every captured text; millions of them help nobody.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    auto& fake = harness.fake;
    fake.shell.calls.clear();
    fake.opener.opened.clear();
    if (fake.shell.window(quick_capture_label) == nullptr)
        show_quick_capture_window(harness.app);

    const platform::BridgeCall call{
        .origin = std::string(app_origin),
        .window_label = std::string(quick_capture_label),
        .body = std::string(reinterpret_cast<const char*>(data), size),
    };
    const auto reply = harness.bridge.answer(call);
    if (!reply || !nlohmann::json::accept(reply->json))
        std::abort();

    // A window the page resized lies wholly inside the work area.
    const bool resized = std::ranges::any_of(fake.shell.calls, [](const std::string& request) {
        return request.starts_with("quick-capture set_inner_size");
    });
    const auto* window = fake.shell.fake_window(quick_capture_label);
    if (resized && window != nullptr) {
        const auto [width, height] = window->size();
        const auto at = window->position().value();
        const auto& [origin, area] = work_area;
        if (!(width > 0 && height > 0 && at.x >= origin.x && at.y >= origin.y &&
              at.x + width <= origin.x + area.width && at.y + height <= origin.y + area.height)) {
            std::abort();
        }
    }
    for (const auto& url : fake.opener.opened) {
        if (!is_external_url(url))
            std::abort();
    }
    return 0;
}

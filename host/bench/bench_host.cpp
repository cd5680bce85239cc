// Tavren as it starts for real (start-up, web interface, GTK backend), with one addition for
// the quick-capture benchmark: a page script that reports when a text input has the focus.
// On standard output, besides the program's own lines:
//   page_started <ns>    steady-clock time when the page's first script runs
//   input_focused <ns>   steady-clock time when a text input has the focus, once per load
#include <chrono>
#include <iostream>

#include "platform/gtk/backend.hpp"
#include "startup.hpp"

namespace tavren {
const AssetTable& bench_resources();
}

int main() {
    using namespace tavren;
    auto backend = platform::gtk::create_backend(std::string(manifest().identity.identifier));
    if (!backend)
        fatal(std::string(run_failed) + backend.error());

    auto builder = assemble(*backend);
    Plugin bench{.name = "bench", .page_scripts = {"/bench/report-focus.js"}};
    for (const char* moment : {"page_started", "input_focused"}) {
        bench.commands.emplace(
            moment,
            [moment](App&, const nlohmann::json&, const platform::BridgeCall& call)
                -> std::expected<nlohmann::json, std::string> {
                // The main window's page runs the script too; only the new window counts.
                if (call.window_label != "quick-capture")
                    return nullptr;
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::cout << moment << " " << std::chrono::nanoseconds(now).count() << std::endl;
                return nullptr;
            });
    }
    builder->plugin(std::move(bench));

    Manifest bench_manifest = manifest();
    std::vector<GrantedOperation> operations(bench_manifest.grant.operations.begin(),
                                             bench_manifest.grant.operations.end());
    operations.push_back({"bench", "page_started"});
    operations.push_back({"bench", "input_focused"});
    bench_manifest.grant.operations = operations;

    const auto context = build_context_on_thread(bench_manifest, web_assets(), bench_resources());
    if (auto ran = builder->run(context); !ran)
        fatal(std::string(run_failed) + ran.error());
}

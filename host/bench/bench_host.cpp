// Tavren as it starts for real (start-up, web interface, GTK backend), with one addition for
// the window benchmarks: a page script (page/report-moments.js) that reports moments of the
// pages. On standard output, besides the program's own lines, steady-clock times:
//   page_started <ns>    the quick-capture page's first script runs
//   input_focused <ns>   a text input of the quick-capture page has the focus, once per load
//   focus_delay_us <us>  with it: how long after arming its focus delay the page had the focus,
//     card_now_us <us> and card_marks "name@ms",...  the page's clock then and its moments
//   home_drawn <ns>      the main window has drawn the home page with its lists loaded
//   frames <ns>          the main window's frames while the user worked, with
//     frame_intervals_us <us>,<us>,...   the intervals between them
//   detail_opened <ns>   a click opened a memory's detail, with (each since the click)
//     detail_heading_us <us>, detail_picture_us <us> (loaded and decoded) and detail_frame_us
//     <us> (the frame after both)
#include <chrono>
#include <iostream>

#include "features/application.hpp"
#include "platform/gtk/backend.hpp"

namespace tavren {
const AssetTable& bench_resources();
}

int main() {
    using namespace tavren;
    auto backend = platform::gtk::create_backend(std::string(manifest().identity.identifier));
    if (!backend)
        fatal(std::string(run_failed) + backend.error());

    auto builder = assemble(*backend);
    Plugin bench{.name = "bench", .page_scripts = {"/bench/report-moments.js"}};
    const std::pair<const char*, const char*> moments[] = {{"page_started", "quick-capture"},
                                                           {"input_focused", "quick-capture"},
                                                           {"home_drawn", "main"},
                                                           {"frames", "main"},
                                                           {"detail_opened", "main"}};
    for (const auto& [moment, window] : moments) {
        bench.commands.emplace(
            moment,
            [moment, window](App&, const nlohmann::json& args,
                             const platform::BridgeCall& call) -> Result<nlohmann::json> {
                // Every window runs the script; each moment counts in one of them.
                if (call.window_label != window)
                    return nullptr;
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::cout << moment << " " << std::chrono::nanoseconds(now).count() << "\n";
                // Each of the moment's figures on a line of its own: "<name> <value>", a list
                // as its values joined by commas.
                for (const auto& [name, value] : args.items()) {
                    std::cout << name << " ";
                    if (value.is_string()) {
                        std::cout << value.get<std::string>();
                    } else if (value.is_array()) {
                        for (std::size_t i = 0; i < value.size(); ++i)
                            std::cout << (i > 0 ? "," : "") << value[i].dump();
                    } else {
                        std::cout << value.dump();
                    }
                    std::cout << "\n";
                }
                std::cout << std::flush;
                return nullptr;
            });
    }
    builder->plugin(std::move(bench));

    Manifest bench_manifest = manifest();
    std::vector<GrantedOperation> operations(bench_manifest.grant.operations.begin(),
                                             bench_manifest.grant.operations.end());
    for (const auto& [moment, window] : moments)
        operations.push_back({"bench", moment});
    bench_manifest.grant.operations = operations;

    const auto context = build_context_on_thread(bench_manifest, web_assets(), bench_resources());
    if (!context)
        fatal(context.error().message);
    if (auto ran = builder->run(*context); !ran)
        fatal(std::string(run_failed) + ran.error().message);
}

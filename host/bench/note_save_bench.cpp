// Benchmark: one note save (the keystroke's store write, title included) in Tavren's real
// main window, with 100 notes and one 2 MB picture in the store, beside the floor measured in
// the same run, interleaved: the store's whole text put together and written. The page script
// (/bench/note-save.js, built from web/bench/note-save.ts) does the measuring in the web view
// and reports here; this prints the table and ends the program. Also reports the largest text
// the web view's local storage takes for the app's origin, and what happens to a note with
// three 2 MB pictures. It runs with a private home of its own, so no one's notes are touched.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "features/application.hpp"
#include "platform/gtk/backend.hpp"

namespace tavren {
const AssetTable& note_bench_resources();
}

namespace {

int exit_status = 1;

void print_report(const nlohmann::json& report) {
    if (report.contains("error")) {
        std::cerr << "note-save benchmark failed: " << report["error"].get<std::string>() << "\n";
        return;
    }
    const auto& save = report["save"];
    const auto& limit = report["limit"];
    const double ratio =
        save["productMedian"].get<double>() / std::max(save["floorMedian"].get<double>(), 1e-3);
    std::printf(
        "\nNote save: one keystroke's store write, title included (%d batches of %d saves, A B "
        "B A)\n",
        report["pairs"].get<int>(), report["batch"].get<int>());
    std::printf("%d notes, one with a 2 MB picture; the stored text is %.2f M characters\n",
                save["notes"].get<int>(), save["storeChars"].get<double>() / 1e6);
    std::printf("| %-44s | %9s | %9s |\n", "measure", "median", "p95");
    std::printf("|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str());
    std::printf("| %-44s | %6.2f ms | %6.2f ms |\n", "floor: the whole stored text joined, written",
                save["floorMedian"].get<double>(), save["floorP95"].get<double>());
    std::printf("| %-44s | %6.2f ms | %6.2f ms |\n", "note save (aim: below 16 ms)",
                save["productMedian"].get<double>(), save["productP95"].get<double>());
    std::printf("| %-44s | %8.2fx | %9s |\n", "ratio to the floor", ratio, "");
    std::printf(
        "Local storage for the app's origin takes at most %lld one-byte or %lld two-byte "
        "characters\n",
        limit["oneByte"].get<long long>(), limit["twoByte"].get<long long>());
    const auto& three = report["three"];
    std::printf("A note with three 2 MB pictures: %s\n",
                three.is_object() && three.contains("problem")
                    ? ("refused, " + three["problem"].get<std::string>() +
                       " (the note says \"Not saved: storage is full\")")
                          .c_str()
                    : three.dump().c_str());
    exit_status = 0;
}

}  // namespace

// HOME and the XDG directories inside a fresh temporary directory, removed at the end.
class PrivateHome {
  public:
    PrivateHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavren-note-bench.XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a private home");
        root_ = pattern;
        ::setenv("HOME", root_.c_str(), 1);
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            ::setenv(name, (root_ / name).c_str(), 1);
    }
    ~PrivateHome() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

  private:
    std::filesystem::path root_;
};

int main() {
    using namespace tavren;
    const PrivateHome home;
    // A page script that never reports (it failed to load, say) must not hang `make bench`.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::minutes(3));
        std::cerr << "note-save benchmark: no report from the page within 3 minutes\n";
        std::_Exit(1);
    }).detach();
    auto backend = platform::gtk::create_backend(std::string(manifest().identity.identifier));
    if (!backend)
        fatal(std::string(run_failed) + backend.error());

    auto builder = assemble(*backend);
    Plugin bench{.name = "bench", .page_scripts = {"/bench/note-save.js"}};
    bench.commands.emplace("report",
                           [](App& app, const nlohmann::json& args,
                              const platform::BridgeCall& call) -> Result<nlohmann::json> {
                               if (call.window_label != "main")
                                   return nullptr;
                               print_report(args);
                               app.shell().quit();
                               return nullptr;
                           });
    builder->plugin(std::move(bench));

    Manifest bench_manifest = manifest();
    std::vector<GrantedOperation> operations(bench_manifest.grant.operations.begin(),
                                             bench_manifest.grant.operations.end());
    operations.push_back({"bench", "report"});
    bench_manifest.grant.operations = operations;

    const auto context =
        build_context_on_thread(bench_manifest, web_assets(), note_bench_resources());
    if (!context)
        fatal(context.error().message);
    if (auto ran = builder->run(*context); !ran)
        fatal(std::string(run_failed) + ran.error().message);
    return exit_status;
}

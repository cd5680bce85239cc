// Start-up: the application is assembled on the shell in a fixed order, its context is built
// on a dedicated thread, and the main thread is then handed to the event loop.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/app.hpp"
#include "shell/assets.hpp"
#include "shell/bridge.hpp"
#include "shell/command_handler.hpp"
#include "shell/manifest.hpp"
#include "shell/plugin.hpp"
#include "shell/result.hpp"

namespace tavren {

// Exit status of every fatal start-up failure.
inline constexpr int fatal_exit_status = 101;
inline constexpr std::string_view run_failed = "error while running Tavren application: ";

// Writes the message as one line on standard error and exits with status 101.
[[noreturn]] void fatal(std::string_view message);

// What the manifest turns into at start-up: configuration, the embedded web interface, the
// host's own resources and the permissions, ready to hand to the shell.
struct ApplicationContext {
    const Manifest* manifest = nullptr;
    const AssetTable* web_assets = nullptr;
    const AssetTable* resources = nullptr;
    std::vector<std::string> icons;  // PNG bytes of the window icons, smallest first
};

// Fails when the embedded data is damaged or incomplete.
Result<ApplicationContext> build_context(const Manifest& manifest, const AssetTable& web_assets,
                                         const AssetTable& resources);

// Runs build_context on a thread named "tavren-context" with an 8 MiB stack and waits for it.
// Fails with the fatal message start-up ends with: the thread could not be created, or the
// context could not be built.
Result<ApplicationContext> build_context_on_thread(const Manifest& manifest,
                                                   const AssetTable& web_assets,
                                                   const AssetTable& resources);

using SetupStep = std::function<Result<>(App&)>;

class AppBuilder {
  public:
    AppBuilder(platform::Shell& shell, platform::GlobalShortcuts& global_shortcuts,
               platform::Workspace& workspace, platform::Opener& opener, AppStateOwner state);

    // Installs a plug-in now; plug-ins are installed in the order of these calls.
    AppBuilder& plugin(Plugin plugin);
    AppBuilder& invoke_handler(CommandHandler handler);
    AppBuilder& setup(SetupStep step);
    // Work for once start-up has settled (the shell's `settled`): what is made ahead of need.
    AppBuilder& when_settled(std::function<void(App&)> step);
    // The web interface's document (an asset path) that the web process kept for later windows
    // loads ahead of them; left out when the interface has no such file.
    AppBuilder& warm_document(std::string path);

    // Hands the context to the shell and runs the event loop until it ends.
    Result<> run(const ApplicationContext& context);

    App& app() { return *app_; }
    const std::vector<Plugin>& plugins() const { return plugins_; }

  private:
    std::unique_ptr<App> app_;
    std::vector<Plugin> plugins_;
    CommandHandler commands_;
    SetupStep setup_;
    std::function<void(App&)> settled_;
    std::string warm_document_;
    std::unique_ptr<Bridge> bridge_;
};

}  // namespace tavren

/*
 * Assembles the application and hands it to the shell's event loop. build_context unpacks the
 * window icons, and build_context_on_thread does so on a thread with a stack of known size.
 * AppBuilder installs plug-ins as they are added but only stores the handler, the steps and the
 * document path until run reads them. run then adds the built-in window service, creates the
 * bridge, fills the shell's configuration with callbacks and page scripts, and starts the loop.
 * Failures travel back as Result values; fatal is the way to end the process with a message.
 */
#include "shell/startup.hpp"

#include <pthread.h>

#include <cstdlib>
#include <iostream>

#include "shell/external_links.hpp"
#include "shell/kv_store.hpp"

namespace tavren {
namespace {

// The path must match an entry exactly. A missing entry and one that does not decompress give
// different messages under the same error kind.
Result<std::string> decompressed_resource(const AssetTable& resources, std::string_view path) {
    const auto* entry = resources.find(path);
    if (entry == nullptr)
        return fail(ErrorKind::embedded_data, "missing embedded resource " + std::string(path));
    auto bytes = decompress(*entry);
    if (!bytes)
        return fail(ErrorKind::embedded_data, "damaged embedded resource " + std::string(path));
    return std::move(*bytes);
}

// The shell's own window service: pages start a window drag through it (the drag-region script
// and the page side's startDragging()).
Plugin window_service() {
    // run adds this service itself instead of going through plugin(), so plugins() does not list
    // it and it has no install step.
    Plugin service{.name = "window", .page_scripts = {"/scripts/drag-regions.js"}};
    service.commands.emplace("start_dragging",
                             [](App& app, const nlohmann::json&,
                                const platform::BridgeCall& call) -> Result<nlohmann::json> {
                                 // The label comes from the call and not from its arguments, so a
                                 // page can drag just the window it calls from. The window is
                                 // looked up anew for each call because it may have closed in the
                                 // meantime.
                                 auto* window = app.shell().window(call.window_label);
                                 if (window == nullptr)
                                     return fail(ErrorKind::desktop, "the window is gone");
                                 if (auto started = window->start_dragging(); !started)
                                     return fail(ErrorKind::desktop, started.error());
                                 return nullptr;
                             });
    return service;
}

// Drops the reason for the failure: site data can do without a directory, whereas opening a store
// reports the error.
std::optional<std::filesystem::path> optional_app_data_dir() {
    auto dir = app_data_dir();
    return dir ? std::optional(*dir) : std::nullopt;
}

}  // namespace

void fatal(std::string_view message) {
    std::cerr << message << std::endl;
    // Static objects are destroyed on this exit, but locals of the functions still running are
    // not.
    std::exit(fatal_exit_status);
}

Result<ApplicationContext> build_context(const Manifest& manifest, const AssetTable& web_assets,
                                         const AssetTable& resources) {
    // The context borrows the manifest and both tables, which must outlive it; only the icon bytes
    // are its own.
    ApplicationContext context{
        .manifest = &manifest, .web_assets = &web_assets, .resources = &resources};
    for (auto icon : manifest.icons) {
        if (!icon.ends_with(".png"))
            continue;
        // "icons/32x32.png" is looked up as "/icons/32x32.png". The first icon that fails ends the
        // build.
        auto bytes = decompressed_resource(resources, "/" + std::string(icon));
        if (!bytes)
            return std::unexpected(bytes.error());
        context.icons.push_back(std::move(*bytes));
    }
    return context;
}

Result<ApplicationContext> build_context_on_thread(const Manifest& manifest,
                                                   const AssetTable& web_assets,
                                                   const AssetTable& resources) {
    // Lives on this function's stack and is handed to the thread by address, which works because
    // the join below comes before the return.
    struct Job {
        const Manifest& manifest;
        const AssetTable& web_assets;
        const AssetTable& resources;
        std::optional<Result<ApplicationContext>> context;
    } job{manifest, web_assets, resources, std::nullopt};

    constexpr std::size_t stack_size = std::size_t{8} * 1024 * 1024;
    pthread_attr_t attributes;
    pthread_t thread;
    // The chain stops at the first step that fails, so `thread` is set only when `created` is
    // true. The error text below names the stack size and must change along with it.
    const bool created = pthread_attr_init(&attributes) == 0 &&
                         pthread_attr_setstacksize(&attributes, stack_size) == 0 &&
                         pthread_create(
                             &thread, &attributes,
                             [](void* argument) -> void* {
                                 auto& job = *static_cast<Job*>(argument);
                                 // Linux allows thread names of at most 15 characters; this one
                                 // has 14.
                                 pthread_setname_np(pthread_self(), "tavren-context");
                                 job.context =
                                     build_context(job.manifest, job.web_assets, job.resources);
                                 return nullptr;
                             },
                             &job) == 0;
    pthread_attr_destroy(&attributes);
    if (!created)
        return fail(ErrorKind::start_up, "unable to create thread with 8MiB stack");
    // The thread writes job.context and this one reads it only after the join, so no lock is
    // needed.
    pthread_join(thread, nullptr);
    // The failure's own text stays behind: the message is the fixed one start-up has always
    // ended with.
    if (!job.context || !*job.context) {
        return fail(ErrorKind::embedded_data,
                    "the generated Tavren application context panicked during creation");
    }
    // The first star opens the optional, the second the result inside it; the test above has shown
    // that both hold a value.
    return std::move(**job.context);
}

AppBuilder::AppBuilder(platform::Shell& shell, platform::GlobalShortcuts& global_shortcuts,
                       platform::Workspace& workspace, platform::Opener& opener,
                       AppStateOwner state)
    : app_(std::make_unique<App>(shell, global_shortcuts, workspace, opener, std::move(state))) {}

AppBuilder& AppBuilder::plugin(Plugin plugin) {
    // Calling an empty std::function throws, so a plug-in without an install step is skipped.
    // Installation comes before the move, while `plugin` still holds its contents.
    if (plugin.install)
        plugin.install(*app_);
    plugins_.push_back(std::move(plugin));
    return *this;
}

AppBuilder& AppBuilder::invoke_handler(CommandHandler handler) {
    // A second call replaces the earlier handler; setup, when_settled and warm_document work the
    // same way.
    commands_ = std::move(handler);
    return *this;
}

AppBuilder& AppBuilder::setup(SetupStep step) {
    setup_ = std::move(step);
    return *this;
}

AppBuilder& AppBuilder::when_settled(std::function<void(App&)> step) {
    settled_ = std::move(step);
    return *this;
}

AppBuilder& AppBuilder::warm_document(std::string path) {
    warm_document_ = std::move(path);
    return *this;
}

Result<> AppBuilder::run(const ApplicationContext& context) {
    const auto& manifest = *context.manifest;
    // A copy, so that adding the window service leaves plugins_ as it was. The service goes last,
    // and so does its page script.
    auto services = plugins_;
    services.push_back(window_service());
    // Kept in a member because the bridge callback below holds a bare pointer to it.
    bridge_ = std::make_unique<Bridge>(*app_, commands_, manifest.grant, services);

    // The callbacks capture this builder, its app and bridge, and the web asset table by pointer
    // or reference, so all of them must stay alive while the shell can still call back.
    platform::ShellConfig config{
        .identifier = std::string(manifest.identity.identifier),
        .product_name = std::string(manifest.identity.product_name),
        .assets =
            [&web = *context.web_assets](std::string_view path) -> std::optional<platform::Asset> {
            // A path that does not resolve and an asset that does not decompress both come out as
            // no asset.
            const auto* entry = web.resolve(path);
            if (entry == nullptr)
                return std::nullopt;
            auto bytes = decompress(*entry);
            if (!bytes)
                return std::nullopt;
            return platform::Asset{std::string(entry->media_type), std::move(*bytes)};
        },
        // Site data beside the settings; without a home directory it lives for this run only.
        .data_dir = optional_app_data_dir(),
        .external_links = external_address,
        .bridge = [bridge = bridge_.get()](
                      const platform::BridgeCall& call) { return bridge->answer(call); },
        .icons = context.icons,
        .windows = {manifest.main_window},
        // By its exact name: the serving rule would answer a missing one with the main page.
        .warm_document = context.web_assets->find(warm_document_) != nullptr ? warm_document_ : "",
        .setup = [this] { return setup_ ? to_platform(setup_(*app_)) : platform::Result{}; },
        .settled =
            [this] {
                if (settled_)
                    settled_(*app_);
            },
        // Closing the main window ends Tavren: the loop quits, any quick-capture window goes
        // with it and the process exits with status 0. There is no tray icon or other way back
        // to a hidden main window, so a process left running without it would only hold the
        // shortcut while looking closed.
        .window_closed =
            [app = app_.get(), main = manifest.main_window.label](const std::string& label) {
                // Closing any other window leaves the loop running.
                if (label == main)
                    app->shell().quit();
            },
        .reopened =
            [app = app_.get(), main = manifest.main_window.label] {
                // The main window may already be gone, in which case there is nothing to bring
                // forward. Failures to show or focus it are deliberately ignored.
                if (auto* window = app->shell().window(main)) {
                    (void)window->show();
                    (void)window->focus();
                }
            },
        .handed_over =
            [] {
                std::cout << "Tavren is already running: its window comes to the front.\n"
                          << std::flush;
            },
    };
    for (const auto& service : services) {
        for (const auto& path : service.page_scripts) {
            // Page scripts come from the host's resources, not the web assets. One that is missing
            // or damaged ends run before the shell starts, though the plug-ins have been installed
            // by then.
            auto script = decompressed_resource(*context.resources, path);
            if (!script)
                return std::unexpected(script.error());
            config.page_scripts.push_back(std::move(*script));
        }
    }
    // A backend failure comes back as ErrorKind::desktop, while a bad script above keeps
    // ErrorKind::embedded_data, so the caller can tell them apart.
    return from_desktop(app_->shell().run(std::move(config)));
}

}  // namespace tavren

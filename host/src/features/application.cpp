#include "features/application.hpp"

#include "features/app_state.hpp"
#include "features/appearance.hpp"
#include "features/commands.hpp"
#include "features/quick_capture.hpp"
#include "features/settings.hpp"
#include "shell/external_links.hpp"

namespace tavren {
namespace {

// Plug-ins that need no code of their own here: the global-shortcut service is the backend's
// and starts with no shortcut; the key-value stores are part of the state, made with it; the
// window positioner is installed but never used.
Plugin global_shortcut_plugin() {
    return Plugin{.name = "global-shortcut"};
}
Plugin store_plugin() {
    return Plugin{.name = "store"};
}
Plugin positioner_plugin() {
    return Plugin{.name = "positioner"};
}

}  // namespace

std::unique_ptr<AppBuilder> assemble(platform::Backend& backend) {
    // 1. The builder, on the backend's shell with its defaults, and the state it keeps:
    //    `FocusState` empty, the key-value stores and the captures file.
    auto builder =
        std::make_unique<AppBuilder>(*backend.shell, *backend.global_shortcuts, *backend.workspace,
                                     *backend.opener, make_app_state());
    // 2. The plug-ins, in this order.
    builder->plugin(opener_plugin())
        .plugin(global_shortcut_plugin())
        .plugin(store_plugin())
        .plugin(positioner_plugin());
    // 3. The command dispatcher and the setup step.
    //    The kept theme's background comes first: the main window exists, its page has not
    //    painted yet.
    builder->invoke_handler(dispatch_command).setup([](App& app) {
        paint_kept_theme(app);
        return register_stored_shortcut(app);
    });
    builder->warm_document(std::string(quick_capture_preload));
    // The card's window and page, made hidden once start-up has settled: the first press only
    // shows it, as every later one does.
    builder->when_settled(prepare_quick_capture_window);
    return builder;
}

void run_application(platform::Backend& backend, const AssetTable& web_assets,
                     const AssetTable& resources) {
    auto builder = assemble(backend);
    // 4. The context, never built on the main thread.
    const auto context = build_context_on_thread(manifest(), web_assets, resources);
    if (!context)
        fatal(context.error().message);
    // 5. The event loop, on the main thread.
    if (auto ran = builder->run(*context); !ran)
        fatal(std::string(run_failed) + ran.error().message);
}

}  // namespace tavren

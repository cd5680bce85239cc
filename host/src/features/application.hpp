// Tavren assembled on the shell: its plug-ins, managed state, commands and setup step, and the
// whole start-up on a desktop backend.
#pragma once

#include <memory>

#include "shell/assets.hpp"
#include "shell/startup.hpp"

namespace tavren {

// Steps 1 to 3 of start-up: the builder on the backend with the state (`FocusState` empty), the
// plug-ins in order (opener, global shortcut, store, positioner), the command dispatcher and the
// setup step.
std::unique_ptr<AppBuilder> assemble(platform::Backend& backend);

// The whole start-up on the given desktop backend and asset tables; returns when the event
// loop ends. Every failure before that stops the process with status 101.
void run_application(platform::Backend& backend, const AssetTable& web_assets,
                     const AssetTable& resources);

// The program: the Linux desktop backend and the embedded tables. Defined in run.cpp.
void run();

}  // namespace tavren

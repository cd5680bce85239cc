// The application handle that every host function receives: the desktop services and the
// state the program keeps for the whole run.
#pragma once

#include <memory>

#include "platform/platform.hpp"

namespace tavren {

// The program's state: a plain struct that the program built on the shell defines (Tavren's is
// in features/app_state.hpp), made once at start-up and owned by the App. The shell only holds
// it, so it is named here and deleted through the function that made it.
struct AppState;
using AppStateOwner = std::unique_ptr<AppState, void (*)(AppState*)>;

class App {
  public:
    App(platform::Shell& shell, platform::GlobalShortcuts& global_shortcuts,
        platform::Workspace& workspace, platform::Opener& opener, AppStateOwner state)
        : shell_(shell),
          global_shortcuts_(global_shortcuts),
          workspace_(workspace),
          opener_(opener),
          state_(std::move(state)) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Shell& shell() { return shell_; }
    platform::GlobalShortcuts& global_shortcuts() { return global_shortcuts_; }
    platform::Workspace& workspace() { return workspace_; }
    platform::Opener& opener() { return opener_; }
    AppState& state() { return *state_; }

  private:
    platform::Shell& shell_;
    platform::GlobalShortcuts& global_shortcuts_;
    platform::Workspace& workspace_;
    platform::Opener& opener_;
    AppStateOwner state_;
};

}  // namespace tavren

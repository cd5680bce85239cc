// What Tavren keeps for the whole run, made at start-up and owned by the App.
#pragma once

#include <optional>
#include <string>

#include "features/capture.hpp"
#include "features/focus_state.hpp"
#include "shell/app.hpp"
#include "shell/kv_store.hpp"

namespace tavren {

// The outcome of the last shortcut registration, kept for the settings page.
struct ShortcutRegistration {
    std::string text;                    // the text last registered or tried
    std::optional<std::string> failure;  // why it did not register
};

struct AppState {
    KvStores stores;                // every key-value store file opened so far (settings.json)
    CaptureLog captures;            // captures.jsonl
    FocusState focus;               // the application to hand the focus back to, empty at start-up
    ShortcutRegistration shortcut;  // none tried yet at start-up
};

// The state with its stores and captures file in the directory `resolve_dir` names (the
// application data directory unless a test chooses another).
AppStateOwner make_app_state(const KvStores::DirResolver& resolve_dir = app_data_dir);

}  // namespace tavren

// The application that was in front when the quick-capture window was last shown, so closing
// it can hand the focus back. Registered empty at start-up; the only lock of the program.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace tavren {

struct PreviousApp {
    std::string bundle_identifier;
    std::int32_t process_identifier = 0;
    bool operator==(const PreviousApp&) const = default;
};

struct FocusState {
    std::mutex mutex;
    std::optional<PreviousApp> previous_app;
};

}  // namespace tavren

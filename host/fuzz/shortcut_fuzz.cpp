// Any text as a shortcut: the grammar either names one key of the table, with any modifiers,
// or fails with one of its two texts; registering it leaves at most that one shortcut active.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "features/app_state.hpp"
#include "features/shortcut.hpp"
#include "platform/fake/fake_platform.hpp"
#include "shell/app.hpp"

namespace {

bool is_known_key(const std::string& key) {
    static const std::set<std::string> keys = [] {
        std::set<std::string> all{"Space", "Enter", "Escape"};
        for (char c = 'A'; c <= 'Z'; ++c)
            all.insert(std::string("Key") + c);
        for (char c = '0'; c <= '9'; ++c)
            all.insert(std::string("Digit") + c);
        return all;
    }();
    return keys.contains(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavren;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parse_shortcut(text);
    if (parsed) {
        if (!is_known_key(parsed->key))
            std::abort();
    } else if (parsed.error().message != "No key specified in shortcut" &&
               !parsed.error().message.starts_with("Unknown key: ")) {
        std::abort();
    }

    platform::fake::FakeBackend fake;
    App app(fake.shell, fake.global_shortcuts, fake.workspace, fake.opener, make_app_state());
    const auto registered = register_shortcut(app, text);
    if (registered.has_value() != parsed.has_value() ||
        fake.global_shortcuts.registered.size() != (parsed ? 1u : 0u)) {
        std::abort();
    }
    return 0;
}

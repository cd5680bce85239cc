// Any bytes as the contents of settings.json: the store reads them or says why not, what it
// reads decodes to settings or the default, and what it would write back reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "features/settings.hpp"
#include "shell/kv_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavren;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = parse_store(text);
    if (!values) {
        if (values.error().message.empty())
            std::abort();
        return 0;
    }
    if (!values->is_object())
        std::abort();
    if (auto found = values->find(settings_key); found != values->end()) {
        if (const auto settings = settings_from_json(*found)) {
            if (settings_from_json(settings_to_json(*settings)) != settings)
                std::abort();
        }
    }
    // As a save writes it, and as the next start reads it.
    const auto written =
        values->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const auto reread = parse_store(written);
    if (!reread || *reread != *values)
        std::abort();
    return 0;
}

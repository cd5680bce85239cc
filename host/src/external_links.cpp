/*
 * Decides which addresses may leave the program and supplies the page command that opens them. The
 * command checks its argument, applies the scheme check, and only then calls the app's opener, so
 * a refused address never reaches it.
 */
#include "external_links.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tavren {

bool is_external_url(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos)
        return false;
    std::string scheme(url.substr(0, colon));
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes
    // above 127 can be in a plain char.
    std::ranges::transform(scheme, scheme.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 4> schemes{"http", "https", "mailto", "tel"};
    if (std::ranges::find(schemes, scheme) == schemes.end())
        return false;
    const auto rest = url.substr(colon + 1);
    // Web addresses need a host; mail and phone links need something to address.
    if (scheme.starts_with("http"))
        return rest.starts_with("//") && rest.size() > 2;
    return !rest.empty();
}

Plugin opener_plugin() {
    Plugin plugin{.name = "opener", .page_scripts = {"/scripts/external-links.js"}};
    plugin.commands.emplace(
        "open_url",
        [](App& app, const nlohmann::json& args,
           const platform::BridgeCall&) -> std::expected<nlohmann::json, std::string> {
            auto url = args.find("url");
            if (url == args.end() || !url->is_string()) {
                return std::unexpected(
                    "invalid argument `url` for command `open_url`: expected a string");
            }
            const auto& address = url->get_ref<const std::string&>();
            if (!is_external_url(address)) {
                return std::unexpected("refusing to open \"" + address +
                                       "\": only http, https, mailto and tel addresses are opened");
            }
            if (auto opened = app.opener().open_url(address); !opened) {
                return std::unexpected(opened.error());
            }
            // Becomes a JSON null, the answer for success without a value.
            return nullptr;
        });
    return plugin;
}

}  // namespace tavren

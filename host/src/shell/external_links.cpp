/*
 * Filters the addresses that pages ask to open and passes accepted ones to the desktop's opener.
 * The plug-in's command checks the scheme first, then rebuilds mail links without their attachment
 * fields. The opener receives that resulting address, not the string the page sent.
 */
#include "shell/external_links.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tavren {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Returns -1 for a character that is not a hex digit, so callers test the sign before using the
// value.
int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A field name as the mail program reads it: percent escapes decoded, in any letter case.
std::string field_name(std::string_view field) {
    const auto name = field.substr(0, field.find('='));
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // An escape counts only if both digits lie within the name; otherwise the percent sign is
        // kept literally. "%41ttach" gives 4 * 16 + 1 = 65, so "Attach", which is then lowered to
        // "attach".
        if (name[i] == '%' && i + 2 < name.size() && hex_digit(name[i + 1]) >= 0 &&
            hex_digit(name[i + 2]) >= 0) {
            decoded.push_back(
                static_cast<char>(hex_digit(name[i + 1]) * 16 + hex_digit(name[i + 2])));
            i += 2;
        } else {
            decoded.push_back(name[i]);
        }
    }
    return lower(decoded);
}

// Kept fields retain their order and original escapes: "mailto:x?subject=Hi&attach=y&body=Yo"
// becomes "mailto:x?subject=Hi&body=Yo". If no field is left, the "?" goes too.
std::string without_attachments(std::string_view mail_link) {
    const auto query = mail_link.find('?');
    if (query == std::string_view::npos)
        return std::string(mail_link);
    std::string kept;
    std::string_view fields = mail_link.substr(query + 1);
    while (true) {
        const auto end = fields.find('&');
        const auto field = fields.substr(0, end);
        const auto name = field_name(field);
        if (!field.empty() && name != "attach" && name != "attachment") {
            kept += kept.empty() ? "" : "&";
            kept += field;
        }
        // The last field has no "&" after it. Leaving the loop here matters because npos + 1 wraps
        // to 0, which would remove nothing and repeat the same field forever.
        if (end == std::string_view::npos)
            break;
        fields.remove_prefix(end + 1);
    }
    std::string address(mail_link.substr(0, query));
    if (!kept.empty())
        address += "?" + kept;
    return address;
}

}  // namespace

bool is_external_url(std::string_view url) {
    // Everything before the first colon is taken as the scheme, so a relative path without a colon
    // is refused, and "/a:b" fails because "/a" is not in the list.
    const auto colon = url.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string scheme = lower(url.substr(0, colon));
    static constexpr std::array<std::string_view, 4> schemes{"http", "https", "mailto", "tel"};
    if (std::ranges::find(schemes, scheme) == schemes.end())
        return false;
    const auto rest = url.substr(colon + 1);
    // Web addresses need a host; mail and phone links need something to address.
    if (scheme.starts_with("http"))
        return rest.starts_with("//") && rest.size() > 2;
    return !rest.empty();
}

std::optional<std::string> external_address(std::string_view url) {
    if (!is_external_url(url))
        return std::nullopt;
    // The colon is certain to exist here because is_external_url has already found it.
    if (lower(url.substr(0, url.find(':'))) == "mailto")
        return without_attachments(url);
    return std::string(url);
}

Plugin opener_plugin() {
    Plugin plugin{.name = "opener", .page_scripts = {"/scripts/external-links.js"}};
    plugin.commands.emplace(
        "open_url",
        [](App& app, const nlohmann::json& args,
           const platform::BridgeCall&) -> Result<nlohmann::json> {
            auto url = args.find("url");
            if (url == args.end() || !url->is_string()) {
                return fail(ErrorKind::invalid_argument,
                            "invalid argument `url` for command `open_url`: expected a string");
            }
            const auto& requested = url->get_ref<const std::string&>();
            const auto address = external_address(requested);
            if (!address) {
                return fail(ErrorKind::invalid_argument,
                            "refusing to open \"" + requested +
                                "\": only http, https, mailto and tel addresses are opened");
            }
            if (auto opened = app.opener().open_url(*address); !opened) {
                return fail(ErrorKind::desktop, opened.error());
            }
            // nullptr becomes JSON null, so a successful call resolves with null on the page.
            return nullptr;
        });
    return plugin;
}

}  // namespace tavren

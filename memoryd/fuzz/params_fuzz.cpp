// Any query string, as the request parameters of every endpoint: decoding and every reader of
// a parameter either yields a value in its range or records a fault, never worse.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/search.hpp"
#include "engine/text.hpp"
#include "service/params.hpp"
#include "service/query_string.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const memoryd::QueryParams::Map values = memoryd::parse_query(query);
    memoryd::QueryParams params(values);
    const std::size_t k = params.count("k", 10, 1, 200);
    if (k < 1 || k > 200) {
        std::abort();
    }
    if (const auto threshold = params.number("threshold", 0, 1)) {
        if (!(*threshold >= 0 && *threshold <= 1)) {
            std::abort();
        }
    }
    params.flag("include_image", false);
    params.choices("types", {"snapshot"}, {"snapshot"});
    const auto start = params.instant("start");
    const auto end = params.instant("end");
    params.require_order("start", start, "end", end);
    for (const auto& at : {start, end}) {
        if (at && (*at < memoryd::kEarliestInstant || *at > memoryd::kLatestInstant)) {
            std::abort();
        }
    }
    const std::string q = params.required_text("q");
    memoryd::goal_id_of(q);
    const auto terms = memoryd::keyword_terms(q);
    if (terms.size() > 32) {
        std::abort();
    }
    memoryd::match_expression(terms);
    memoryd::xml_escape(q);
    return 0;
}

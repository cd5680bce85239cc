// JSON text from pages, made parseable before it is parsed.
#pragma once

#include <string>
#include <string_view>

namespace tavren {

// A page's JSON.stringify writes a string holding half of a UTF-16 surrogate pair (a thought cut
// mid-emoji, say) as a lone "\udXXX" escape, which is valid JSON text but names no character, so
// a strict parser refuses the whole message. Each lone half becomes "\ufffd" (the replacement
// character); everything else is copied unchanged.
std::string with_lone_surrogates_replaced(std::string_view json_text);

}  // namespace tavren

#include "shell/json_text.hpp"

#include <gtest/gtest.h>

namespace tavren {
namespace {

struct Case {
    const char* name;
    std::string_view text;
    std::string_view expected;
};

class LoneSurrogates : public testing::TestWithParam<Case> {};

TEST_P(LoneSurrogates, BecomeTheReplacementCharacterAndNothingElseChanges) {
    EXPECT_EQ(with_lone_surrogates_replaced(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LoneSurrogates,
    testing::Values(Case{"plain", R"({"a":"b","n":[1,2]})", R"({"a":"b","n":[1,2]})"},
                    Case{"pair_kept", R"(["\ud83d\udc4b"])", R"(["\ud83d\udc4b"])"},
                    Case{"lone_high", R"(["a\ud83db"])", R"(["a\ufffdb"])"},
                    Case{"lone_low", R"(["\udc4b"])", R"(["\ufffd"])"},
                    Case{"high_at_end", R"(["\uD800"])", R"(["\ufffd"])"},
                    Case{"two_highs_then_low", R"(["\ud83d\ud83d\udc4b"])",
                         R"(["\ufffd\ud83d\udc4b"])"},
                    Case{"other_escapes", R"(["\u00e9\n\"\\"])", R"(["\u00e9\n\"\\"])"},
                    Case{"escaped_backslash_before_u", R"(["\\ud800"])", R"(["\\ud800"])"},
                    Case{"outside_strings", R"({"k":1}\ud800)", R"({"k":1}\ud800)"},
                    Case{"cut_short", R"(["\ud8)", R"(["\ud8)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavren

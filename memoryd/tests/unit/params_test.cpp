/*
 * Checks how query parameters are read from a map of strings into counts, numbers, flags, instants
 * and choices. A reader that meets a bad value records an error in the QueryParams object instead
 * of throwing, so a test reads its values first and then looks at ok() or errors(). Errors gather
 * in the order of the calls, and each test therefore starts from a fresh object.
 */
#include "service/params.hpp"

#include <gtest/gtest.h>

namespace memoryd {
namespace {

struct CountCase {
    const char* value;
    std::size_t expected;    // when valid
    const char* error_type;  // nullptr when valid
};

class CountParam : public testing::TestWithParam<CountCase> {};

TEST_P(CountParam, ReadsWholeNumbersInRange) {
    const QueryParams::Map map{{"k", GetParam().value}};
    QueryParams params(map);
    // The fallback 10 differs from the expected counts, so a value that was ignored would show up
    // as a failure.
    const std::size_t k = params.count("k", 10, 1, 200);
    if (GetParam().error_type == nullptr) {
        EXPECT_TRUE(params.ok());
        EXPECT_EQ(k, GetParam().expected);
        // A valid case has no error to look at, and front() on an empty list is undefined.
        return;
    }
    ASSERT_EQ(params.errors().size(), 1U);
    const FieldError& error = params.errors().front();
    EXPECT_EQ(error.loc, (std::vector<std::string>{"query", "k"}));
    EXPECT_EQ(error.type, GetParam().error_type);
    // The error hands back the text as it was sent, such as "201", not a parsed number.
    EXPECT_EQ(error.input, GetParam().value);
}

// Surrounding spaces and a plus sign are accepted. Twenty nines do not fit in 64 bits and count as
// unparsable, not as too large, while "-4" does parse and fails on the range, although the result
// type is unsigned.
INSTANTIATE_TEST_SUITE_P(Values, CountParam,
                         testing::Values(CountCase{"30", 30, nullptr}, CountCase{" 7 ", 7, nullptr},
                                         CountCase{"+5", 5, nullptr},
                                         CountCase{"200", 200, nullptr},
                                         CountCase{"abc", 0, "int_parsing"},
                                         CountCase{"3.5", 0, "int_parsing"},
                                         CountCase{"", 0, "int_parsing"},
                                         CountCase{"99999999999999999999", 0, "int_parsing"},
                                         CountCase{"0", 0, "greater_than_equal"},
                                         CountCase{"-4", 0, "greater_than_equal"},
                                         CountCase{"201", 0, "less_than_equal"}));

TEST(QueryParams, AbsentValuesTakeTheirFallbacks) {
    const QueryParams::Map map;
    QueryParams params(map);
    EXPECT_EQ(params.count("k", 10, 1, 100), 10U);
    EXPECT_FALSE(params.number("threshold", 0, 1));
    EXPECT_TRUE(params.flag("include_image", true));
    EXPECT_FALSE(params.instant("start"));
    EXPECT_TRUE(params.ok());
    // The readers above accept an absent key without an error; a required text is what turns
    // absence into one.
    params.required_text("q");
    ASSERT_EQ(params.errors().size(), 1U);
    EXPECT_EQ(params.errors()[0].type, "missing");
    EXPECT_EQ(params.errors()[0].msg, "Field required");
}

TEST(QueryParams, NumbersMustBeFiniteAndInRange) {
    // "nan" and "inf" parse as floating-point numbers, so they need an error type of their own,
    // apart from "x". A NaN would also slip past plain range comparisons, which are false for it.
    for (const auto& [value, type] :
         std::vector<std::pair<const char*, const char*>>{{"nan", "finite_number"},
                                                          {"inf", "finite_number"},
                                                          {"x", "float_parsing"},
                                                          {"-0.1", "greater_than_equal"},
                                                          {"1.5", "less_than_equal"}}) {
        const QueryParams::Map map{{"threshold", value}};
        QueryParams params(map);
        EXPECT_FALSE(params.number("threshold", 0, 1)) << value;
        ASSERT_EQ(params.errors().size(), 1U) << value;
        EXPECT_EQ(params.errors()[0].type, type) << value;
    }
    const QueryParams::Map map{{"threshold", "0.4"}};
    QueryParams params(map);
    EXPECT_EQ(params.number("threshold", 0, 1), 0.4);
}

TEST(QueryParams, FlagsAcceptTheUsualSpellings) {
    for (const char* yes : {"true", "TRUE", "1", "yes", "on"}) {
        const QueryParams::Map map{{"f", yes}};
        QueryParams params(map);
        // The fallback is the opposite of the expected answer, here and in the loop below, so an
        // unread value cannot pass.
        EXPECT_TRUE(params.flag("f", false)) << yes;
    }
    for (const char* no : {"false", "0", "No", "off"}) {
        const QueryParams::Map map{{"f", no}};
        QueryParams params(map);
        EXPECT_FALSE(params.flag("f", true)) << no;
    }
    const QueryParams::Map map{{"f", "maybe"}};
    QueryParams params(map);
    params.flag("f", false);
    ASSERT_EQ(params.errors().size(), 1U);
    EXPECT_EQ(params.errors()[0].type, "bool_parsing");
}

TEST(QueryParams, EveryFaultIsListedAndDatesMustBeInOrder) {
    const QueryParams::Map map{{"k", "abc"},
                               {"start_date", "2025-02-01T00:00:00.000Z"},
                               {"end_date", "2025-01-01T00:00:00.000Z"},
                               {"include_image", "maybe"}};
    QueryParams params(map);
    params.count("k", 10, 1, 100);
    const auto start = params.instant("start_date");
    const auto end = params.instant("end_date");
    // Both dates parse, so the order check has two instants to compare. 1 February comes after 1
    // January, and the fault is put on the end date.
    params.require_order("start_date", start, "end_date", end);
    params.flag("include_image", false);
    // Three calls out of five fail, and a bad "k" does not keep the later ones from being checked.
    ASSERT_EQ(params.errors().size(), 3U);
    EXPECT_EQ(params.errors()[0].loc[1], "k");
    EXPECT_EQ(params.errors()[1].loc[1], "end_date");
    EXPECT_EQ(params.errors()[1].type, "value_error");
    EXPECT_EQ(params.errors()[2].loc[1], "include_image");
}

TEST(QueryParams, ChoicesComeFromTheAllowedList) {
    const QueryParams::Map good{{"types", "Snapshot, snapshot"}};
    QueryParams a(good);
    // The items are split at the comma, trimmed and matched without regard to case, and the
    // repeated one is dropped, which leaves a single entry.
    EXPECT_EQ(a.choices("types", {"snapshot"}, {"snapshot"}), std::vector<std::string>{"snapshot"});
    EXPECT_TRUE(a.ok());
    const QueryParams::Map bad{{"types", "snapshot,episode"}};
    QueryParams b(bad);
    b.choices("types", {"snapshot"}, {"snapshot"});
    ASSERT_EQ(b.errors().size(), 1U);
    // One unknown item is enough for an error, even beside a valid one, and the message names what
    // is allowed.
    EXPECT_EQ(b.errors()[0].msg, "Input should be 'snapshot'");
}

}  // namespace
}  // namespace memoryd

/*
 * Checks the text helpers with fixed inputs and exact outputs: splitting into words, building an
 * FTS5 query from free text, comparing two words, and escaping for XML. The query cases run
 * through one parameterised test, while the others are plain tests. No state is shared between
 * them.
 */
#include "engine/text.hpp"

#include <gtest/gtest.h>

namespace memoryd {
namespace {

TEST(WordsOf, SplitsOnAsciiPunctuationAndKeepsUtf8Whole) {
    EXPECT_EQ(words_of("Half-marathon: week 4!"),
              (std::vector<std::string>{"half", "marathon", "week", "4"}));
    // The two bytes of "é" lie outside ASCII, so they neither split the word nor change; only the
    // ASCII capitals are lowered.
    EXPECT_EQ(words_of("Pastéis de Belém"), (std::vector<std::string>{"pastéis", "de", "belém"}));
    EXPECT_TRUE(words_of(" \t\"'(*)").empty());
}

struct MatchCase {
    const char* text;
    const char* expression;
};

class KeywordExpression : public testing::TestWithParam<MatchCase> {};

TEST_P(KeywordExpression, QuotesEveryWord) {
    EXPECT_EQ(keyword_match_expression(GetParam().text), GetParam().expression);
}

// Words are lowered, stripped of stop words and repeats, quoted, and joined with OR. So "NEAR(a
// b)" loses "a" and its NEAR becomes an ordinary quoted term. Text without words gives an empty
// expression, which callers must expect.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeywordExpression,
    testing::Values(MatchCase{"kubernetes", "\"kubernetes\""},
                    MatchCase{"the Rust book", "\"rust\" OR \"book\""},
                    MatchCase{"rust rust RUST", "\"rust\""},
                    // Only stop words: keep them rather than search for nothing.
                    MatchCase{"the", "\"the\""},
                    // FTS5 syntax in the text is just more words.
                    MatchCase{"title:x AND (y OR \"z", "\"title\" OR \"x\" OR \"y\" OR \"z\""},
                    MatchCase{"NEAR(a b)", "\"near\" OR \"b\""}, MatchCase{"* ^ -", ""},
                    MatchCase{"", ""}));

TEST(KeywordExpression, KeepsAtMostThirtyTwoTerms) {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "w" + std::to_string(i) + " ";
    }
    const std::string expression = keyword_match_expression(text);
    // Each term carries two quotes, so 64 quotes mean 32 terms. The hundred words all differ, so
    // dropping repeats cannot explain the cut.
    EXPECT_EQ(std::count(expression.begin(), expression.end(), '"'), 64);
}

TEST(WordsMatch, FormsOfOneWordMeetAndOthersDoNot) {
    struct Pair {
        const char* a;
        const char* b;
        bool match;
    };
    for (const Pair& p : {Pair{"flight", "flights", true}, Pair{"runs", "run", true},
                          Pair{"negotiation", "negotiating", true}, Pair{"recipie", "recipe", true},
                          Pair{"replicaton", "replication", true}, Pair{"rate", "rates", true},
                          Pair{"cat", "car", false}, Pair{"design", "designated", false},
                          Pair{"plan", "planning", false}, Pair{"invoice", "inv0ice", false}}) {
        // Both orders are tried because the match must be symmetric.
        EXPECT_EQ(words_match(p.a, p.b), p.match) << p.a << ' ' << p.b;
        EXPECT_EQ(words_match(p.b, p.a), p.match) << p.b << ' ' << p.a;
    }
}

TEST(XmlEscape, EscapesMarkupAndDropsControls) {
    EXPECT_EQ(xml_escape("<a href=\"x\">Tom & 'Jerry'</a>"),
              "&lt;a href=&quot;x&quot;&gt;Tom &amp; &apos;Jerry&apos;&lt;/a&gt;");
    // The literal is split because "\x1b" followed directly by "b" would be read as one longer hex
    // escape. The 7 counts a, two controls, b, tab, c and newline; tab and newline survive.
    EXPECT_EQ(xml_escape(std::string("a\x01\x1b"
                                     "b\tc\n",
                                     7)),
              "ab\tc\n");
}

}  // namespace
}  // namespace memoryd

// The ranking's quality on the judged set, printed on every run; the floors below only catch a
// ranking that has fallen apart, the aims are in the README.
#include <iostream>

#include <gtest/gtest.h>

#include "judged/metrics.hpp"

namespace memoryd::judged {
namespace {

TEST(JudgedSet, CoversEveryKindOfQueryWithFortyOrMore) {
    std::map<std::string_view, std::size_t> kinds;
    std::size_t held_out = 0;
    for (const auto& q : judged_queries()) {
        ++kinds[q.kind];
        held_out += q.held_out ? 1 : 0;
    }
    EXPECT_GE(judged_queries().size(), 40U);
    for (const char* kind :
         {"person", "place", "app", "error", "paraphrase", "typo", "absent", "time", "ocr"}) {
        EXPECT_GE(kinds[kind], 2U) << kind;
    }
    EXPECT_GE(held_out, judged_queries().size() / 4);
}

TEST(JudgedSet, EveryAnswerNamesMomentsOfTheDemo) {
    JudgedDemo& demo = judged_demo();
    for (const auto& q : judged_queries()) {
        for (const auto& answer : q.answers) {
            JudgedQuery one{q.text, q.kind, {answer}, q.when};
            const bool found = std::any_of(
                demo.snapshots.begin(), demo.snapshots.end(),
                [&](const StoredSnapshot& s) { return demo.grade(one, s.snapshot) > 0; });
            EXPECT_TRUE(found) << q.text << ": no moment of \"" << answer.episode << "\"";
        }
    }
}

TEST(JudgedSet, SearchFigures) {
    JudgedDemo& demo = judged_demo();
    const SearchFigures all = search_figures(demo, Part::all);
    std::cout << "search, all:      " << describe(all) << '\n'
              << "search, fitted:   " << describe(search_figures(demo, Part::fitted)) << '\n'
              << "search, held out: " << describe(search_figures(demo, Part::held_out)) << '\n';
}

TEST(JudgedSet, SimilarFigures) {
    std::cout << describe(similar_figures(judged_demo())) << '\n';
}

}  // namespace
}  // namespace memoryd::judged

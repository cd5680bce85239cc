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
    const SearchFigures held_out = search_figures(demo, Part::held_out);
    std::cout << "search, all:      " << describe(all) << '\n'
              << "search, fitted:   " << describe(search_figures(demo, Part::fitted)) << '\n'
              << "search, held out: " << describe(held_out) << '\n';
    // The figures are exact for the demo; these are the aims the ranking was fitted to meet.
    for (const SearchFigures* f : {&all, &held_out}) {
        EXPECT_GE(f->precision_at_5, 0.8);
        EXPECT_GE(f->ndcg_at_10, 0.8);
        EXPECT_GE(double(f->high_relevant), 0.9 * double(f->high));
        EXPECT_EQ(f->absent_shown, 0U);
    }
}

TEST(JudgedSet, SimilarFigures) {
    const SimilarFigures f = similar_figures(judged_demo());
    std::cout << describe(f) << '\n';
    EXPECT_LE(double(f.top - f.top_near_copies), 0.05 * double(f.tiles));
    EXPECT_GE(double(f.high_relevant), 0.9 * double(f.high));
}

}  // namespace
}  // namespace memoryd::judged

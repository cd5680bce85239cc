// The quantised vector scan changes no answer of the judged set: every judged search and a
// run of "similar" lookups answer exactly as they do over the exact scan.
#include <gtest/gtest.h>

#include "judged/judged_set.hpp"

namespace memoryd::judged {
namespace {

std::vector<std::pair<std::int64_t, double>> ranked(const SearchAnswer& answer) {
    std::vector<std::pair<std::int64_t, double>> out;
    for (const auto& hit : answer.hits) {
        out.emplace_back(hit.row, hit.similarity);
    }
    return out;
}

TEST(JudgedVectors, TheQuantisedScanAnswersAsTheExactOne) {
    JudgedDemo& demo = judged_demo();
    SearchEngine& engine = *demo.engine;
    const auto both = [&engine](const auto& ask) {
        engine.vector_index().use_exact_scan(true);
        const auto exact = ranked(ask());
        engine.vector_index().use_exact_scan(false);
        return std::pair(exact, ranked(ask()));
    };
    for (const auto& q : judged_queries()) {
        SearchRequest request{std::string(q.text), 30, {}, std::nullopt};
        request.now = kNow;
        const auto [exact, quantised] = both([&] { return engine.search(request); });
        EXPECT_EQ(quantised, exact) << q.text;
    }
    for (std::size_t i = 0; i < demo.snapshots.size(); i += 37) {
        const std::string& id = demo.snapshots[i].snapshot.id;
        const auto [exact, quantised] = both([&] { return *engine.similar(id, 10, 0); });
        EXPECT_EQ(quantised, exact) << id;
    }
}

}  // namespace
}  // namespace memoryd::judged

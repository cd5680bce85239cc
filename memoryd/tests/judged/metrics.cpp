/*
 * Scores the search engine on the judged demo and prints the result. search_figures sends each
 * chosen query through run, grades the hits and compares their order with the best order the
 * judgments allow. similar_figures asks for the neighbours of each stored moment and judges them
 * by topic, title and summary. Both keep raw counts, and describe turns those into percentages at
 * the end. The two share the cut-offs below, so a similarity means the same band in either set of
 * figures.
 */
#include "metrics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/text.hpp"

namespace memoryd::judged {
namespace {

constexpr std::size_t kAsked = 30;  // what the search bar asks for
constexpr double kShown = 0.4;      // the card list's relevance split
// The bands nest: a similar moment at 0.96 is counted as high and as top, while one at 0.5 is
// neither high nor low.
constexpr double kHigh = 0.7;
constexpr double kTop = 0.95;

// Comparing two booleans covers both halves: for `fitted` the left side is false, so only queries
// with held_out false pass.
bool in_part(const JudgedQuery& q, Part part) {
    return part == Part::all || (part == Part::held_out) == q.held_out;
}

// Grade 2 gains 3, grade 1 gains 1 and grade 0 gains nothing, so an irrelevant hit costs only the
// place it takes.
double gain(int grade) {
    return std::pow(2.0, grade) - 1.0;
}

// Ranks count from 0. The 2 added keeps the logarithm from being 0 at the first place: rank 0
// weighs 1, rank 2 weighs 1 / log2(4) = 0.5.
double discount(std::size_t rank) {
    return 1.0 / std::log2(static_cast<double>(rank) + 2.0);
}

// The page a moment shows, as the ranking counts it: one answer per page.
std::string page_key(const Snapshot& s) {
    // The newline keeps id and title apart, so two different pairs do not run together into one
    // key.
    return s.episode_id + '\n' + s.title;
}

// With nothing to divide by, the answer is "-" and not "0 %", which would read as a measured
// result. 1 of 4 gives "25 %".
std::string percent(std::size_t part, std::size_t whole) {
    if (whole == 0) {
        return "-";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f %%", 100.0 * double(part) / double(whole));
    return buffer;
}

// The kinds of episode the catalogue knows, by the words their titles start with.
constexpr std::array<std::string_view, 30> kTopics = {"Code review:",
                                                      "Incident:",
                                                      "Flaky CI:",
                                                      "Design doc:",
                                                      "Performance:",
                                                      "Sprint ",
                                                      "Promotion packet:",
                                                      "System design practice:",
                                                      "Conference talk:",
                                                      "Career chat with",
                                                      "Mentoring",
                                                      "Support escalation:",
                                                      "Half-marathon training:",
                                                      "Gym session",
                                                      "Meal prep:",
                                                      "Poster design:",
                                                      "Track in Ableton:",
                                                      "Short story:",
                                                      "Sprout app:",
                                                      "Photo editing:",
                                                      "Machine learning course:",
                                                      "Designing Data-Intensive Applications:",
                                                      "Portuguese practice",
                                                      "Learning Rust:",
                                                      "Trip planning:",
                                                      "Budget review:",
                                                      "Present for",
                                                      "Home server:",
                                                      "Reading the news",
                                                      "Start of the day"};

// The moment's title with its numbers and dates taken out: moments of one template on other
// days or runs read the same.
std::string template_of(const std::string& title) {
    std::string out;
    for (const auto& word : words_of(title)) {
        // One digit anywhere drops the whole word, so run numbers, times and years leave no trace
        // in the template.
        if (word.find_first_of("0123456789") != std::string::npos) {
            continue;
        }
        // Built once and shared by later calls. Only three-letter forms are listed, so a full name
        // such as "december" stays in the template.
        static const std::set<std::string> kDateWords = {
            "mon", "tue", "wed", "thu", "fri", "sat", "sun", "jan", "feb", "mar",
            "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
        if (!kDateWords.contains(word)) {
            out += word + ' ';
        }
    }
    return out;
}

}  // namespace

// The first prefix that fits wins. Callers compare the returned strings, so two episodes are of
// one topic exactly when these are equal.
std::string topic_of(const Episode& episode) {
    for (const auto prefix : kTopics) {
        if (episode.title.starts_with(prefix)) {
            return std::string(prefix);
        }
    }
    return episode.title;  // a recorded episode is a kind of its own
}

// The checks run from strongest to weakest. A moment without an episode scores 0 before either
// pointer is read. Equal title templates score 1 even across episodes, and two "Incident:"
// episodes whose page titles differ score 0.5.
double similar_relevance(JudgedDemo& demo, const Snapshot& source, const Snapshot& hit) {
    const Episode* from = demo.episode_of(source);
    const Episode* to = demo.episode_of(hit);
    if (from == nullptr || to == nullptr) {
        return 0;
    }
    if (from->id == to->id || template_of(source.title) == template_of(hit.title)) {
        return 1;
    }
    return topic_of(*from) == topic_of(*to) ? 0.5 : 0;
}

SearchAnswer run(JudgedDemo& demo, const JudgedQuery& query) {
    SearchRequest request;
    request.text = std::string(query.text);
    request.k = kAsked;
    // A fixed instant instead of the clock, so that time words are measured from the date of the
    // demo and the figures do not drift from day to day.
    request.now = kNow;
    return demo.engine->search(request);
}

// The hit, high and low counts cover every query of the part, including those with no answer in
// the demo. The means cover only queries with at least one graded page.
SearchFigures search_figures(JudgedDemo& demo, Part part) {
    SearchFigures f;
    double ndcg_sum = 0, precision_sum = 0;
    for (const auto& query : judged_queries()) {
        if (!in_part(query, part)) {
            continue;
        }
        const SearchAnswer answer = run(demo, query);
        // The best grade of each page: the ideal ranking holds each page once.
        std::map<std::string, int> pages;
        // Goes through all stored moments and not just the hits, so a relevant page the search
        // failed to return still raises the ideal and lowers the score.
        for (const auto& stored : demo.snapshots) {
            const int g = demo.grade(query, stored.snapshot);
            if (g > 0) {
                // A new key starts at 0, below any grade that gets here. A page captured with
                // grades 1 and 2 ends as a single entry of 2.
                int& best = pages[page_key(stored.snapshot)];
                best = std::max(best, g);
            }
        }
        std::vector<int> shown;
        for (const auto& hit : answer.hits) {
            const int g = demo.grade(query, demo.at(hit.row).snapshot);
            // Zeros are kept too: the index in `shown` is the rank that the discount and P@5 rely
            // on.
            shown.push_back(g);
            ++f.hits;
            if (hit.similarity >= kHigh) {
                ++f.high;
                f.high_relevant += g > 0 ? 1 : 0;
            }
            if (hit.similarity < kShown) {
                ++f.low;
                f.low_irrelevant += g == 0 ? 1 : 0;
            }
        }
        // No page answers this query, so the only question is whether the search showed something
        // with confidence. Leaving here also keeps `best` from being 0 in the division below.
        if (pages.empty()) {
            ++f.absent;
            const bool strong =
                std::any_of(answer.hits.begin(), answer.hits.end(),
                            [](const SearchHit& h) { return h.similarity >= kShown; });
            f.absent_shown += strong ? 1 : 0;
            continue;
        }
        std::vector<int> ideal;
        for (const auto& [key, g] : pages) {
            ideal.push_back(g);
        }
        // Sorting through reverse iterators puts the highest grade first.
        std::sort(ideal.rbegin(), ideal.rend());
        // With ideal grades 2, 1 and shown grades 1, 2, dcg is 1 + 3 * 0.631 = 2.893 and best is 3
        // + 0.631 = 3.631, which gives 0.80. Places past the end of either list add 0.
        double dcg = 0, best = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            dcg += i < shown.size() ? gain(shown[i]) * discount(i) : 0;
            best += i < ideal.size() ? gain(ideal[i]) * discount(i) : 0;
        }
        // A query with three relevant pages is judged on three places, so it can still reach 1.
        // The divisor stays at `places` when fewer hits come back, so missing hits count as wrong
        // ones.
        const std::size_t places = std::min<std::size_t>(5, ideal.size());
        std::size_t relevant = 0;
        for (std::size_t i = 0; i < std::min(places, shown.size()); ++i) {
            relevant += shown[i] > 0 ? 1 : 0;
        }
        const double precision = double(relevant) / double(places);
        ++f.queries;
        ndcg_sum += dcg / best;
        precision_sum += precision;
        // Three right of five is exactly 0.6 and passes; two of five or one of two is listed as a
        // miss.
        if (precision < 0.6) {
            f.misses.push_back(std::string(query.text));
        }
    }
    // A part without answerable queries keeps its means at 0 instead of dividing by zero.
    if (f.queries > 0) {
        f.ndcg_at_10 = ndcg_sum / double(f.queries);
        f.precision_at_5 = precision_sum / double(f.queries);
    }
    return f;
}

SimilarFigures similar_figures(JudgedDemo& demo) {
    SimilarFigures f;
    for (const auto& source : demo.snapshots) {
        const Episode* from = demo.episode_of(source.snapshot);
        // The threshold of 0 lets weak neighbours through, which the low band needs. Sources that
        // get no answer or have no episode are skipped and not counted.
        const auto answer = demo.engine->similar(source.snapshot.id, 10, 0.0);
        if (!answer || from == nullptr) {
            continue;
        }
        ++f.sources;
        for (const auto& hit : answer->hits) {
            const Snapshot& s = demo.at(hit.row).snapshot;
            const Episode* to = demo.episode_of(s);
            // A hit without an episode counts as other work, so it adds to low_irrelevant but
            // never to high_relevant.
            const bool same_topic = to != nullptr && topic_of(*to) == topic_of(*from);
            // The same page again: the same text but for its numbers and dates.
            const bool near_copy = template_of(s.title) == template_of(source.snapshot.title) &&
                                   template_of(s.summary) == template_of(source.snapshot.summary);
            if (hit.similarity < kShown) {
                ++f.low;
                f.low_irrelevant += same_topic ? 0 : 1;
                // Low hits stop here and are not tiles. High and top are therefore subsets of
                // `tiles`, and their shares can be taken from it.
                continue;
            }
            ++f.tiles;
            if (hit.similarity >= kHigh) {
                ++f.high;
                f.high_relevant += same_topic ? 1 : 0;
            }
            if (hit.similarity >= kTop) {
                ++f.top;
                f.top_near_copies += near_copy ? 1 : 0;
            }
        }
    }
    return f;
}

std::string describe(const SearchFigures& f) {
    char buffer[512];
    // The strings from percent are temporaries that live until this call ends, so their c_str()
    // pointers are valid only as direct arguments. snprintf cuts at the buffer's size.
    std::snprintf(buffer, sizeof buffer,
                  "%zu queries: nDCG@10 %.3f  P@5 %.3f | %zu hits: at 70 %%+ %zu, relevant %s | "
                  "under 40 %% %zu, not relevant %s | absent topics with a hit at 40 %%+: %zu of "
                  "%zu",
                  f.queries, f.ndcg_at_10, f.precision_at_5, f.hits, f.high,
                  percent(f.high_relevant, f.high).c_str(), f.low,
                  percent(f.low_irrelevant, f.low).c_str(), f.absent_shown, f.absent);
    // The misses are added to a string, since their number and length have no bound that would fit
    // the fixed buffer.
    std::string out = buffer;
    if (!f.misses.empty()) {
        out += "\n  P@5 under 0.6:";
        for (const auto& miss : f.misses) {
            out += " \"" + miss + "\"";
        }
    }
    return out;
}

// The shares have different bases: top is given as a part of all tiles, near-copies as a part of
// top only.
std::string describe(const SimilarFigures& f) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  "similar, %zu sources: %zu tiles at 40 %%+ | at 70 %%+ %zu, same kind of work %s "
                  "| at 95 %%+ %zu (%s of tiles), near-copies %s | under 40 %% %zu, other work %s",
                  f.sources, f.tiles, f.high, percent(f.high_relevant, f.high).c_str(), f.top,
                  percent(f.top, f.tiles).c_str(), percent(f.top_near_copies, f.top).c_str(), f.low,
                  percent(f.low_irrelevant, f.low).c_str());
    return buffer;
}

}  // namespace memoryd::judged

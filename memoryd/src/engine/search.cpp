#include "search.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "embedding.hpp"
#include "row_keys.hpp"
#include "text.hpp"

namespace memoryd {
namespace {

// Each side brings several times k candidates, so that a hit strong on one side and middling
// on the other still meets the cut.
constexpr std::size_t kMinCandidates = 100;
constexpr std::size_t kCandidatesPerResult = 4;
// The most keyword matches ranked by BM25 for one query (see keyword_candidates).
constexpr std::size_t kMaxRankedMatches = 2500;
// A hit this faint (a stop word matched, nothing else) is not worth showing.
constexpr double kMinSimilarity = 0.01;

// How many more of the vector side's best rows an app filter looks at.
constexpr std::size_t kAppFilterReach = 8;
// The most moments a search of filters alone lists.
constexpr std::size_t kMaxListed = 1000;

// The first page of results, which the diversification fills.
constexpr std::size_t kFirstPage = 10;
// How much less a hit alike one already on the first page counts there.
constexpr double kAlikeDiscount = 0.6;
// The least difference that keeps an order through a rounding to four places.
constexpr double kOrderStep = 0.0001;

bool has_content_word(std::string_view text) {
    const auto words = words_of(text);
    return std::any_of(words.begin(), words.end(),
                       [](const std::string& w) { return !is_stopword(w); });
}

bool ranks_before(const SearchHit& a, const SearchHit& b) {
    return a.similarity != b.similarity ? a.similarity > b.similarity : a.row > b.row;
}

}  // namespace

// Best first, one hit per page: a page captured twice in one episode is one memory to whoever
// searches, so only its better capture is kept.
SearchAnswer SearchEngine::cut(std::vector<SearchHit> hits, std::size_t k,
                               std::optional<double> threshold) const {
    if (threshold) {
        std::erase_if(hits, [&](const SearchHit& h) { return h.similarity < *threshold; });
    }
    std::sort(hits.begin(), hits.end(), ranks_before);
    return first_of_each_page(std::move(hits), k);
}

SearchAnswer SearchEngine::first_of_each_page(std::vector<SearchHit> hits, std::size_t k) const {
    std::unordered_set<std::uint64_t> pages;
    std::erase_if(hits, [&](const SearchHit& h) { return !pages.insert(page_of(h.row)).second; });
    SearchAnswer answer;
    answer.total = hits.size();
    hits.resize(std::min(hits.size(), k));
    answer.hits = std::move(hits);
    return answer;
}

std::optional<std::string_view> goal_id_of(std::string_view text) {
    text = trim(text);
    constexpr std::string_view kPrefix = "goal:";
    if (text.size() < kPrefix.size()) {
        return std::nullopt;
    }
    if (ascii_lower(text.substr(0, kPrefix.size())) != kPrefix) {
        return std::nullopt;
    }
    return trim(text.substr(kPrefix.size()));
}

SearchEngine::SearchEngine(Store& store, const ProgressLine& progress)
    : store_(store), vectors_(store, progress), index_(vectors_.index()) {}

bool SearchEngine::of_app(std::int64_t row, std::string_view app) const {
    const auto keys = index_.keys_of(row);
    return keys && keys->app == app_key(app);
}

std::uint64_t SearchEngine::page_of(std::int64_t row) const {
    return index_.page_of(row);
}

bool SearchEngine::alike(std::int64_t a, std::int64_t b) const {
    const auto first = index_.keys_of(a);
    const auto second = index_.keys_of(b);
    if (!first || !second) {
        return false;
    }
    return first->episode == second->episode || first->pattern == second->pattern;
}

// Maximal marginal relevance over the first page: each place goes to the hit whose chance of
// relevance, lowered for every hit already placed that it is alike (the same episode, or the
// same title but for numbers and dates), is highest. The rest follow by their own chance. A hit
// placed after a less likely one shows no more than it, so that any list sorted by similarity keeps
// this order; near-copies stay reachable further down.
void SearchEngine::diversify(std::vector<SearchHit>& hits) const {
    const std::size_t page = std::min(hits.size(), kFirstPage);
    for (std::size_t place = 1; place < page; ++place) {
        std::size_t best = place;
        double best_score = -1;
        for (std::size_t i = place; i < hits.size(); ++i) {
            const auto repeats =
                std::count_if(hits.begin(), hits.begin() + place,
                              [&](const SearchHit& h) { return alike(h.row, hits[i].row); });
            const double score = hits[i].similarity * std::pow(kAlikeDiscount, double(repeats));
            if (score > best_score) {
                best_score = score;
                best = i;
            }
        }
        std::rotate(hits.begin() + place, hits.begin() + best, hits.begin() + best + 1);
    }
    for (std::size_t i = 1; i < hits.size(); ++i) {
        hits[i].similarity =
            std::min(hits[i].similarity, std::max(0.0, hits[i - 1].similarity - kOrderStep));
    }
}

SearchAnswer SearchEngine::search(const SearchRequest& request) {
    const Store::ReadScope reading(store_);
    if (const auto goal = goal_id_of(request.text)) {
        return goal_search(*goal, request);
    }
    QueryFilters filters = read_filters(request.text, request.now, store_.apps());
    TimeWindow window = request.window;
    if (filters.window) {
        window.start = std::max(window.start, filters.window->start);
        window.end = std::min(window.end, filters.window->end);
    }
    const std::optional<std::string_view> app =
        filters.app ? std::optional<std::string_view>(*filters.app) : std::nullopt;
    SearchAnswer answer;
    if (window.start > window.end || request.k == 0) {
        // Dates that leave no time between them: nothing can match.
    } else if ((filters.window || filters.app) && !has_content_word(filters.text)) {
        // "what did I do yesterday": nothing but the filters to go by.
        answer = filtered_listing(request.k, window, app);
    } else {
        answer = text_search(filters.text, request.k, window, app, request.threshold);
    }
    answer.interpreted = std::move(filters);
    return answer;
}

SearchAnswer SearchEngine::filtered_listing(std::size_t k, const TimeWindow& window,
                                            std::optional<std::string_view> app) {
    // Every moment in the window answers a question about the window alike.
    std::vector<SearchHit> hits;
    for (const std::int64_t row : store_.newest_rows(window, app, kMaxListed)) {
        hits.push_back({row, 1.0, {}});
    }
    return first_of_each_page(std::move(hits), k);
}

SearchAnswer SearchEngine::goal_search(std::string_view goal_id, const SearchRequest& request) {
    const auto goal = store_.goal(goal_id);
    if (!goal || request.k == 0) {
        return {};
    }
    // The tie's own strength ranks; the vector score says how close the moment reads to the
    // goal's description, for whoever wants to look.
    const Embedding about = embed_text(goal->title + "\n" + goal->description);
    const double min_relevance = request.threshold.value_or(0.0);
    SearchAnswer answer;
    for (const auto& tie : store_.goal_hits(goal_id, request.window, min_relevance, request.k)) {
        SearchHit hit{tie.row, tie.relevance, {}};
        hit.scores.vector_score = index_.score(tie.row, about).value_or(0);
        answer.hits.push_back(hit);
    }
    answer.total = store_.goal_hit_count(goal_id, request.window, min_relevance);
    return answer;
}

std::vector<std::size_t> SearchEngine::match_counts(const std::vector<std::string>& terms) {
    std::vector<std::size_t> counts;
    for (const auto& term : terms) {
        const std::string one[] = {term};
        counts.push_back(store_.keyword_match_count(match_expression(one), kMaxRankedMatches));
    }
    return counts;
}

std::vector<KeywordHit> SearchEngine::keyword_candidates(const std::vector<std::string>& terms,
                                                         const std::vector<std::size_t>& counts,
                                                         const TimeWindow& window,
                                                         std::string_view app, std::size_t pool) {
    // An app filter is a column filter of the same match: FTS5 applies it as it goes.
    std::string only_app;
    if (!app.empty()) {
        only_app = " AND app : \"";
        for (const auto& word : words_of(app)) {
            only_app += (only_app.back() == '"' ? "" : " ") + word;
        }
        only_app += '"';
    }
    const auto filtered = [&](const std::string& expression) {
        return only_app.empty() ? expression : "(" + expression + ")" + only_app;
    };
    // BM25 ranking costs FTS5 a few microseconds for every row that matches, so words found in
    // thousands of snapshots are left to the vector side: their weight in BM25 is small anyway,
    // and the rarer words of the query pick the candidates.
    std::vector<std::pair<std::size_t, std::string>> by_frequency;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        by_frequency.emplace_back(counts[i], terms[i]);
    }
    std::stable_sort(by_frequency.begin(), by_frequency.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ranked;
    std::size_t matches = 0;
    for (const auto& [count, term] : by_frequency) {
        if (matches + count > kMaxRankedMatches) {
            break;
        }
        matches += count;
        ranked.push_back(term);
    }
    if (!ranked.empty()) {
        return store_.keyword_hits(filtered(match_expression(ranked)), window, pool);
    }
    // Every word is that common: the newest of their matches stand for them.
    return store_.newest_keyword_hits(filtered(match_expression(terms)), window, pool);
}

void SearchEngine::add_coverage(const std::vector<std::string>& terms,
                                const std::vector<std::size_t>& counts,
                                std::unordered_map<std::int64_t, HitScores>& candidates) {
    // A rare word says more about what was asked than a common one: each counts with its
    // inverse document frequency (a word the index does not hold, likely a typo, the most).
    const double stored =
        static_cast<double>(std::max<std::size_t>(1, store_.overview().snapshots));
    std::vector<double> weights;
    double total = 0;
    for (const std::size_t count : counts) {
        weights.push_back(std::log(1.0 + stored / (static_cast<double>(count) + 1.0)));
        total += weights.back();
    }
    if (total <= 0) {
        return;
    }
    // Which of the terms a text holds, one bit each (there are at most 32).
    const auto held_by = [&](std::string_view text) {
        const std::vector<std::string> words = words_of(text);
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            if (std::any_of(words.begin(), words.end(),
                            [&](const std::string& w) { return words_match(terms[i], w); })) {
                mask |= 1U << i;
            }
        }
        return mask;
    };
    const auto share = [&](std::uint32_t mask) {
        double held = 0;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            held += (mask >> i & 1U) != 0 ? weights[i] : 0;
        }
        return held / total;
    };
    std::vector<std::int64_t> rows;
    rows.reserve(candidates.size());
    for (const auto& [row, scores] : candidates) {
        rows.push_back(row);
    }
    struct Held {
        std::int64_t row;
        std::string episode;
        std::uint32_t text, title;
    };
    std::vector<Held> held;
    std::unordered_map<std::string, std::uint32_t> by_episode;
    std::unordered_map<std::string, std::uint32_t> episode_titles;
    for (const auto& stored_snapshot : store_.snapshots(rows)) {
        const Snapshot& s = stored_snapshot.snapshot;
        std::string text = s.window_title + '\n' + s.app + '\n' + s.summary + '\n' + s.text;
        for (const auto* list : {&s.bullets, &s.tags, &s.entities}) {
            for (const auto& item : *list) {
                text += '\n' + item;
            }
        }
        auto [title, fresh] = episode_titles.try_emplace(s.episode_id, 0);
        if (fresh) {
            if (const auto episode = store_.episode(s.episode_id)) {
                title->second = held_by(episode->title);
            }
        }
        const std::uint32_t in_title = held_by(s.title) | title->second;
        const std::uint32_t in_text = held_by(text) | in_title;
        held.push_back({stored_snapshot.row, s.episode_id, in_text, in_title});
        by_episode[s.episode_id] |= in_text;
    }
    // The episode's other matching moments speak for this one: a recipe page of the pasta
    // week answers "pasta recipe" better than the recipe page of another week.
    for (const auto& h : held) {
        HitScores& scores = candidates[h.row];
        scores.coverage = share(h.text);
        scores.title_coverage = share(h.title);
        scores.episode_coverage = share(by_episode[h.episode]);
    }
}

SearchAnswer SearchEngine::text_search(const std::string& text, std::size_t k,
                                       const TimeWindow& window,
                                       std::optional<std::string_view> app,
                                       std::optional<double> threshold) {
    const std::vector<std::string> terms = keyword_terms(text);
    if (terms.empty() || k == 0) {
        return {};
    }
    const std::size_t pool = std::max(kMinCandidates, k * kCandidatesPerResult);
    const Embedding query = embed_text(text);
    const std::vector<std::size_t> counts = match_counts(terms);

    std::unordered_map<std::int64_t, HitScores> candidates;
    for (const auto& hit : keyword_candidates(terms, counts, window, app.value_or(""), pool)) {
        HitScores& scores = candidates[hit.row];
        scores.bm25_score = hit.bm25;
        scores.vector_score = index_.score(hit.row, query).value_or(0);
    }
    // With a full pool of keyword matches, a snapshot sharing no word with the query would not
    // outrank them; only a thinner keyword side needs the full vector scan.
    if (candidates.size() < pool) {
        // An app filter is applied to the vector side's best rows, of which it asks more.
        const VectorScan scan = index_.best(query.data(), app ? pool * kAppFilterReach : pool,
                                            window, static_cast<float>(kVectorNoiseFloor));
        for (const auto& row : scan.best) {
            if (!app || of_app(row.row, *app)) {
                candidates[row.row].vector_score = row.score;
            }
        }
    }
    add_coverage(terms, counts, candidates);

    // A word of the query found in a moment is evidence even where BM25 cannot weigh it: in a
    // young store (a first day of recording) a word on every screen has no rarity at all.
    const bool has_content_word = std::any_of(terms.begin(), terms.end(),
                                              [](const std::string& t) { return !is_stopword(t); });
    std::vector<SearchHit> hits;
    hits.reserve(candidates.size());
    for (const auto& [row, scores] : candidates) {
        double similarity = search_similarity(scores);
        if (has_content_word && scores.bm25_score > 0) {
            similarity = std::max(similarity, kMinSimilarity);
        }
        if (similarity >= kMinSimilarity) {
            hits.push_back({row, similarity, scores});
        }
    }
    SearchAnswer answer = cut(std::move(hits), k, threshold);
    diversify(answer.hits);
    if (threshold) {
        std::erase_if(answer.hits, [&](const SearchHit& h) { return h.similarity < *threshold; });
    }
    return answer;
}

std::optional<SearchAnswer> SearchEngine::similar(std::string_view id, std::size_t k,
                                                  double threshold) {
    const Store::ReadScope reading(store_);
    const auto source = store_.snapshot(id);
    if (!source) {
        return std::nullopt;
    }
    const auto vector = index_.vector_of(source->row);
    if (!vector || k == 0) {
        return SearchAnswer{};
    }
    // Room for the captures of one page that collapse into one, the source's own among them.
    const VectorScan scan =
        index_.best(vector->data(), 2 * k + 2, TimeWindow{},
                    static_cast<float>(snapshot_cosine_for(threshold)), source->row);
    std::vector<SearchHit> hits;
    for (const auto& row : scan.best) {
        if (page_of(row.row) == page_of(source->row)) {
            continue;
        }
        SearchHit hit{row.row, snapshot_similarity(row.score), {}};
        hit.scores.vector_score = row.score;
        hits.push_back(hit);
    }
    SearchAnswer answer = cut(std::move(hits), k, std::nullopt);
    // When the scan saw every row above the threshold, the collapsed count is exact.
    if (scan.at_least_floor > scan.best.size()) {
        answer.total = scan.at_least_floor;
    }
    return answer;
}

}  // namespace memoryd

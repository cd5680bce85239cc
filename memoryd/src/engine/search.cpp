#include "search.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "embedding.hpp"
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

SearchEngine::SearchEngine(Store& store) : store_(store) {
    index_.reserve(store.overview().snapshots);
    store.each_vector([this](std::int64_t row, Millis captured_at, const Embedding& vector) {
        index_.add(row, captured_at, vector);
    });
    for (const auto& [row, key] : store.page_keys()) {
        pages_.emplace(row, std::hash<std::string>{}(key));
    }
}

void SearchEngine::added(std::int64_t row, const Snapshot& snapshot) {
    const Embedding vector = embed_snapshot(snapshot);
    std::unique_lock lock(index_mutex_);
    index_.add(row, snapshot.captured_at, vector);
    pages_[row] = std::hash<std::string>{}(snapshot.episode_id + "\n" + snapshot.title);
}

void SearchEngine::removed(std::span<const std::int64_t> rows) {
    std::unique_lock lock(index_mutex_);
    for (const std::int64_t row : rows) {
        index_.remove(row);
        pages_.erase(row);
    }
}

std::uint64_t SearchEngine::page_of(std::int64_t row) const {
    const auto found = pages_.find(row);
    return found == pages_.end() ? static_cast<std::uint64_t>(row) : found->second;
}

SearchAnswer SearchEngine::search(const SearchRequest& request) {
    std::shared_lock lock(index_mutex_);
    if (const auto goal = goal_id_of(request.text)) {
        return goal_search(*goal, request);
    }
    return text_search(request);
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

std::vector<KeywordHit> SearchEngine::keyword_candidates(const std::vector<std::string>& terms,
                                                         const TimeWindow& window,
                                                         std::size_t pool) {
    // BM25 ranking costs FTS5 a few microseconds for every row that matches, so words found in
    // thousands of snapshots are left to the vector side: their weight in BM25 is small anyway,
    // and the rarer words of the query pick the candidates.
    std::vector<std::pair<std::size_t, std::string>> by_frequency;
    for (const auto& term : terms) {
        const std::string one[] = {term};
        by_frequency.emplace_back(
            store_.keyword_match_count(match_expression(one), kMaxRankedMatches), term);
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
        return store_.keyword_hits(match_expression(ranked), window, pool);
    }
    // Every word is that common: the newest of their matches stand for them.
    return store_.newest_keyword_hits(match_expression(terms), window, pool);
}

SearchAnswer SearchEngine::text_search(const SearchRequest& request) {
    const std::vector<std::string> terms = keyword_terms(request.text);
    if (terms.empty() || request.k == 0) {
        return {};
    }
    const std::size_t pool = std::max(kMinCandidates, request.k * kCandidatesPerResult);
    const Embedding query = embed_text(request.text);

    std::unordered_map<std::int64_t, HitScores> candidates;
    for (const auto& hit : keyword_candidates(terms, request.window, pool)) {
        HitScores& scores = candidates[hit.row];
        scores.bm25_score = hit.bm25;
        scores.vector_score = index_.score(hit.row, query).value_or(0);
    }
    // With a full pool of keyword matches, a snapshot sharing no word with the query would not
    // outrank them; only a thinner keyword side needs the full vector scan.
    if (candidates.size() < pool) {
        const VectorScan scan =
            index_.best(query.data(), pool, request.window, static_cast<float>(kVectorNoiseFloor));
        for (const auto& row : scan.best) {
            candidates[row.row].vector_score = row.score;
        }
    }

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
    return cut(std::move(hits), request.k, request.threshold);
}

std::optional<SearchAnswer> SearchEngine::similar(std::string_view id, std::size_t k,
                                                  double threshold) {
    std::shared_lock lock(index_mutex_);
    const auto source = store_.snapshot(id);
    if (!source) {
        return std::nullopt;
    }
    const float* vector = index_.vector_of(source->row);
    if (vector == nullptr || k == 0) {
        return SearchAnswer{};
    }
    // Room for the captures of one page that collapse into one, the source's own among them.
    const VectorScan scan =
        index_.best(vector, 2 * k + 2, TimeWindow{},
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

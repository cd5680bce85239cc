// Fits the ranking's logistic models on the judged set and prints their weights, with how the
// fitted percentages track relevance on the held-out queries. Run by hand after a change to
// the ranking's evidence; the weights go into src/engine/ranking.cpp.
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/ranking.hpp"
#include "judged/metrics.hpp"

namespace {

using namespace memoryd;
using namespace memoryd::judged;

// One row for the fit. Weight i multiplies x[i] and nothing is added on top, so a bias needs a
// feature that is constantly 1, as the similarity pairs below supply it.
template <std::size_t N>
struct Example {
    std::array<double, N> x;
    double relevant;  // 0..1: how much of an answer it is
    double weight = 1.0;
};

// A hit that reads as relevant for a topic the store does not hold is the error a user trusts
// least, and absent topics are few among the queries: their hits count this many times.
constexpr double kAbsentWeight = 5.0;

double logistic(double z) {
    return 1.0 / (1.0 + std::exp(-z));
}

template <std::size_t N>
double predict(const std::array<double, N>& w, const std::array<double, N>& x) {
    double z = 0;
    for (std::size_t i = 0; i < N; ++i) {
        z += w[i] * x[i];
    }
    return logistic(z);
}

// Newton's method on the log-likelihood with a small ridge, which keeps it stable when a
// feature separates the classes.
template <std::size_t N>
std::array<double, N> fit(const std::vector<Example<N>>& examples) {
    // All weights start at zero, so the first round predicts 0.5 for every example. There is no
    // convergence test: the loop runs its fixed number of rounds. With no examples the gradient
    // stays zero and so do the weights.
    std::array<double, N> w{};
    constexpr double kRidge = 0.01;
    for (int iteration = 0; iteration < 50; ++iteration) {
        std::array<double, N> gradient{};
        std::array<std::array<double, N>, N> hessian{};
        for (std::size_t i = 0; i < N; ++i) {
            // The ridge pulls each weight, the bias included, towards zero. Its share on the
            // diagonal also keeps the matrix invertible when features are constant or copies of
            // each other, or when there are no examples.
            gradient[i] = -kRidge * w[i];
            hessian[i][i] = kRidge;
        }
        for (const auto& e : examples) {
            const double p = predict(w, e.x);
            for (std::size_t i = 0; i < N; ++i) {
                // An example with weight 5, relevance 0 and p = 0.5 adds -2.5 * x[i] to the
                // gradient and 1.25 * x[i] * x[j] to the matrix.
                gradient[i] += e.weight * (e.relevant - p) * e.x[i];
                for (std::size_t j = 0; j < N; ++j) {
                    // This is the negated second derivative of the log-likelihood, which is why
                    // the step is added to the weights at the end and not subtracted.
                    hessian[i][j] += e.weight * p * (1 - p) * e.x[i] * e.x[j];
                }
            }
        }
        // Solve hessian * step = gradient by Gaussian elimination.
        auto a = hessian;
        auto b = gradient;
        for (std::size_t c = 0; c < N; ++c) {
            // Swapping up the row with the largest entry in this column avoids dividing by a tiny
            // pivot. `b` must follow each swap, or its values would belong to other rows.
            std::size_t pivot = c;
            for (std::size_t r = c + 1; r < N; ++r) {
                if (std::abs(a[r][c]) > std::abs(a[pivot][c])) {
                    pivot = r;
                }
            }
            std::swap(a[c], a[pivot]);
            std::swap(b[c], b[pivot]);
            for (std::size_t r = c + 1; r < N; ++r) {
                const double f = a[r][c] / a[c][c];
                // Starts at column c because the earlier columns of these rows are already zero.
                for (std::size_t k = c; k < N; ++k) {
                    a[r][k] -= f * a[c][k];
                }
                b[r] -= f * b[c];
            }
        }
        std::array<double, N> step{};
        // Back substitution from the last row up, as each row needs the steps found below it. The
        // decrement inside the condition lets the unsigned index reach 0 without wrapping: for N =
        // 2 it visits 1, then 0.
        for (std::size_t c = N; c-- > 0;) {
            double sum = b[c];
            for (std::size_t k = c + 1; k < N; ++k) {
                sum -= a[c][k] * step[k];
            }
            step[c] = sum / a[c][c];
        }
        for (std::size_t i = 0; i < N; ++i) {
            w[i] += step[i];
        }
    }
    return w;
}

template <std::size_t N>
void print_bins(const char* name, const std::array<double, N>& w,
                const std::vector<Example<N>>& examples) {
    // The last edge lies above 1 so that a prediction of exactly 1.0 still falls into a bin; the
    // printed label is capped at 1.0.
    constexpr std::array<double, 6> kEdges = {0.0, 0.2, 0.4, 0.7, 0.9, 1.01};
    std::printf("%s:", name);
    for (std::size_t b = 0; b + 1 < kEdges.size(); ++b) {
        std::size_t n = 0;
        double relevant = 0;
        for (const auto& e : examples) {
            const double p = predict(w, e.x);
            if (p >= kEdges[b] && p < kEdges[b + 1]) {
                ++n;
                relevant += e.relevant;
            }
        }
        // In a well-fitted model the share lies within the bin's own range: 16 relevant out of 20
        // in [0.7,0.9) prints 80 %. Example weights are not applied here, and an empty bin prints
        // 0 instead of dividing by zero.
        std::printf("  [%.1f,%.1f) %zu, relevant %.0f %%", kEdges[b], std::min(1.0, kEdges[b + 1]),
                    n, n ? 100.0 * relevant / double(n) : 0.0);
    }
    std::printf("\n");
}

}  // namespace

// The first hits of one query with their evidence and judged grade.
void show(JudgedDemo& demo, const std::string& text) {
    // Stays null for a text that is not in the judged set; its hits are then printed with grade
    // -1. The pointer remains valid because the queries live in a static vector.
    const JudgedQuery* judged = nullptr;
    for (const auto& query : judged_queries()) {
        judged = query.text == text ? &query : judged;
    }
    SearchRequest request;
    request.text = text;
    request.k = 15;
    request.now = kNow;
    for (const auto& hit : demo.engine->search(request).hits) {
        const Snapshot& s = demo.at(hit.row).snapshot;
        std::printf("%d %.3f  bm25 %5.2f cos %.2f cov %.2f %.2f %.2f  %s | %s\n",
                    judged ? demo.grade(*judged, s) : -1, hit.similarity, hit.scores.bm25_score,
                    hit.scores.vector_score, hit.scores.coverage, hit.scores.title_coverage,
                    hit.scores.episode_coverage, s.title.c_str(),
                    demo.episode_of(s) ? demo.episode_of(s)->title.c_str() : "");
    }
}

int main(int argc, char** argv) {
    JudgedDemo& demo = judged_demo();
    // With a query as argument, only its hits are shown and nothing is fitted.
    if (argc > 1) {
        show(demo, argv[1]);
        return 0;
    }
    std::vector<Example<kSearchFeatures>> fitted, held_out;
    for (const auto& query : judged_queries()) {
        SearchRequest request;
        request.text = std::string(query.text);
        request.k = 200;
        request.now = kNow;
        for (const auto& hit : demo.engine->search(request).hits) {
            // Grades 1 and 2 both count as fully relevant. A query without answers grades every
            // hit 0, and those hits get the heavier weight. Only returned hits become examples, so
            // a moment the search misses has no influence.
            const double relevant = demo.grade(query, demo.at(hit.row).snapshot) > 0 ? 1.0 : 0.0;
            (query.held_out ? held_out : fitted)
                .push_back({search_features(hit.scores), relevant,
                            query.answers.empty() ? kAbsentWeight : 1.0});
        }
    }
    const auto w = fit(fitted);
    std::printf(
        "search weights (bias, keyword, vector, coverage: text, titles, episode; keyword x "
        "coverage^2): {");
    for (std::size_t i = 0; i < w.size(); ++i) {
        // The separator precedes every weight but the first, so the output can be pasted as an
        // initializer list.
        std::printf(i ? ", %.3f" : "%.3f", w[i]);
    }
    std::printf("}\n");
    print_bins("  fitted  ", w, fitted);
    print_bins("  held out", w, held_out);

    std::vector<Example<2>> pairs, later;
    std::size_t n = 0;
    for (const auto& source : demo.snapshots) {
        const Episode* from = demo.episode_of(source.snapshot);
        const auto answer = demo.engine->similar(source.snapshot.id, 30, 0.0);
        if (!answer || from == nullptr) {
            continue;
        }
        for (const auto& hit : answer->hits) {
            // The split goes by source snapshot, not by pair: all hits of one source land on the
            // same side, so the check does not see pairs whose source was fitted.
            const double relevant =
                similar_relevance(demo, source.snapshot, demo.at(hit.row).snapshot);
            (n % 2 == 0 ? pairs : later).push_back({{1.0, hit.scores.vector_score}, relevant});
        }
        // Counts only sources that got this far; skipped ones do not disturb the alternation.
        ++n;
    }
    const auto s = fit(pairs);
    std::printf("similar (bias, cosine): {%.3f, %.3f}\n", s[0], s[1]);
    print_bins("  fitted  ", s, pairs);
    print_bins("  held out", s, later);
}

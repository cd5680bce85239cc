#pragma once

// Queries over the demo data, each judged by hand from the demo's catalogue: which episodes
// (and which moments of them) answer it. Judgments name episodes by the words of their titles,
// the stable part of the demo, never by identifiers, so they survive a re-generated sample.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model.hpp"
#include "engine/search.hpp"
#include "engine/store.hpp"

namespace memoryd::judged {

// The instant the judged demo is dated from (a Wednesday evening, UTC).
inline constexpr Millis kNow = 1766000000000;

// One kind of moment that answers a query. Every non-empty field must hold (words compared
// without case): the episode title and the moment's title contain the phrase, `text` occurs in
// the moment's summary, bullets or entities, `app` is the moment's app.
struct Answer {
    std::string_view episode;
    std::string_view title = {};
    std::string_view text = {};
    std::string_view app = {};
    int grade = 2;  // 2: what was asked for; 1: the same piece of work, or close to it
};

struct JudgedQuery {
    std::string_view text;
    std::string_view kind;  // person, place, app, error, paraphrase, typo, absent, time, ocr
    std::vector<Answer> answers;
    // Only moments captured inside this window answer (time words); open by default.
    std::function<bool(Millis)> when = {};
    bool held_out = false;  // not used to fit the ranking's constants
};

const std::vector<JudgedQuery>& judged_queries();

// The demo of kNow in UTC (the machine's zone is set to UTC for it), with the OCR-like
// moments of a screen recorder added as episodes of their own.
struct JudgedDemo {
    std::unique_ptr<Store> store;
    std::unique_ptr<SearchEngine> engine;
    std::vector<StoredSnapshot> snapshots;  // every stored moment, by row - 1
    std::vector<Episode> episodes;

    const StoredSnapshot& at(std::int64_t row) const;
    const Episode* episode_of(const Snapshot& s) const;
    // The grade of `s` for `query`: the best of the answers it meets, 0 for none.
    int grade(const JudgedQuery& query, const Snapshot& s) const;
};

JudgedDemo& judged_demo();

// Recorded moments: OCR text as a screen recorder reads it, broken lines, menu words and the
// window chrome repeated on every capture.
Dataset ocr_fixture(Millis now);

}  // namespace memoryd::judged

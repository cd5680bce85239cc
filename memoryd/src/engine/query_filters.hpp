#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model.hpp"

namespace memoryd {

// What the words of a search text that are filters, not topics, ask for.
struct QueryFilters {
    std::string text;                  // the other words, in their order: what the ranking reads
    std::optional<TimeWindow> window;  // "yesterday", "last week", "in November", "on Tuesday"
    std::string time_words;            // as they stood in the text
    std::optional<std::string> app;    // "in Slack", "in the terminal": one of the known apps
    std::string app_words;
};

// Reads time words in the machine's local time, relative to `now`, and app words naming one of
// `apps` (the store's app names). Recognised:
//   today, yesterday, this morning / afternoon / evening, tonight, yesterday morning / ...,
//   this / last week, this / last month, this / last year, on <weekday> (the latest one, today
//   included), in <month> (the latest one, this month included), last <weekday>;
//   in / on / using / via <app>, optionally with "the": the app's whole name, its first or last
//   word when no other app shares that word, or a common short name (vscode, vs code).
// One time filter and one app filter at most: later ones stay in the text.
QueryFilters read_filters(std::string_view text, Millis now, const std::vector<std::string>& apps);

}  // namespace memoryd

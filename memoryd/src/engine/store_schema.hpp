#pragma once

#include <functional>
#include <string_view>

#include "sqlite.hpp"

namespace memoryd {

// Tells whoever opens a store what a long step is doing ("upgrading ...").
using ProgressLine = std::function<void(std::string_view line)>;

// BM25 weights of the keyword index's columns, in their order: titles and labels say more
// about a moment than its running text, addresses and the words read off the screen least.
inline constexpr std::string_view kBm25Weights = "4.0, 1.0, 1.5, 2.0, 2.0, 1.0, 2.0, 0.5, 0.5";

// Creates the tables of an empty database, or brings one written by an earlier version up to
// date in place, in one transaction (a crash half way leaves it as it was, and the next open
// upgrades it again). Throws sqlite::Error for a database of a later version.
void prepare_schema(sqlite::Database& db, const ProgressLine& progress);

}  // namespace memoryd

#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace memoryd {

// Lower-cased words of `text`. ASCII letters and digits form words; every other ASCII character
// separates them; bytes of multi-byte UTF-8 characters stay inside words, so accented and
// non-Latin words survive whole.
std::vector<std::string> words_of(std::string_view text);

bool is_stopword(std::string_view word);

// `text` without the spaces, tabs and line breaks around it.
std::string_view trim(std::string_view text);

// `text` with ASCII letters in lower case; other bytes stay as they are.
std::string ascii_lower(std::string_view text);

// The distinct words of a search text that a keyword match looks for: stop words are dropped
// unless nothing else is left, and at most 32 are kept.
std::vector<std::string> keyword_terms(std::string_view text);

// Whether a word of a moment's text counts as the query's word: the same word, the same but for
// a plural "s", or one of the two a longer form of the other ("negotiation", "negotiating";
// "recipe", "recipie") sharing all but the last three letters of the longer.
bool words_match(std::string_view query_word, std::string_view word);

// An FTS5 query matching any of `terms`: each quoted as a string and joined with OR, so no
// user text is ever read as query syntax. Empty for no terms.
std::string match_expression(std::span<const std::string> terms);

// match_expression(keyword_terms(text)).
std::string keyword_match_expression(std::string_view text);

// FNV-1a over the parts in turn: the same on every machine and build, for hashes that are
// stored (vector features, saved page keys).
std::uint64_t stable_hash(std::initializer_list<std::string_view> parts);

// Puts `text` in the XML/HTML character-data form: &, <, >, " and ' escaped, control
// characters other than tab and newline dropped.
std::string xml_escape(std::string_view text);

}  // namespace memoryd

/*
 * Splits text into words and builds keyword queries, escaped markup and hashes from it. Words are
 * runs of word bytes, lower-cased in ASCII only, and the rest of the keyword path rests on that
 * form: keyword_terms filters and caps them, and match_expression quotes them into a query.
 * Nothing here decodes UTF-8 or keeps state, so each function depends on its arguments and the
 * constants alone.
 */
#include "text.hpp"

#include <algorithm>
#include <array>

namespace memoryd {
namespace {

// Longer texts add nothing to a ranking but cost the keyword index time.
constexpr std::size_t kMaxMatchTerms = 32;

// Every byte from 0x80 up counts, so a multi-byte character is never cut, but non-ASCII
// punctuation joins the word beside it too.
bool is_word_byte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

char lower(unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

// Entries must be lower case and sorted. The size must equal the number of entries, since spare
// slots would be empty views at the end and fail the order check below.
constexpr std::array<std::string_view, 72> kStopwords = {
    "a",    "about", "am",   "an",    "and", "any",   "are",  "as",   "at",    "be",    "been",
    "but",  "by",    "can",  "could", "did", "do",    "does", "for",  "from",  "had",   "has",
    "have", "he",    "her",  "his",   "how", "i",     "if",   "in",   "into",  "is",    "it",
    "its",  "me",    "my",   "no",    "not", "of",    "on",   "or",   "our",   "she",   "should",
    "so",   "some",  "than", "that",  "the", "their", "them", "then", "there", "these", "they",
    "this", "to",    "too",  "was",   "we",  "were",  "what", "when", "where", "which", "who",
    "why",  "will",  "with", "would", "you", "your"};
static_assert(std::is_sorted(kStopwords.begin(), kStopwords.end()), "binary_search needs order");

}  // namespace

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string current;
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (is_word_byte(c)) {
            current.push_back(lower(c));
        } else if (!current.empty()) {
            words.push_back(std::move(current));
            // A moved-from string has unspecified contents, so it is emptied before the next word
            // starts.
            current.clear();
        }
    }
    if (!current.empty()) {
        words.push_back(std::move(current));
    }
    return words;
}

// Expects a word already in lower case, as words_of gives it; "The" is not found.
bool is_stopword(std::string_view word) {
    return std::binary_search(kStopwords.begin(), kStopwords.end(), word);
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank character exists here, so find_last_not_of cannot return npos. The result is a
    // view into the caller's text.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string ascii_lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out.push_back(lower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::vector<std::string> keyword_terms(std::string_view text) {
    const std::vector<std::string> all = words_of(text);
    std::vector<std::string> terms;
    // The second pass runs only when the first found nothing: "to be or not to be" is all stop
    // words, so it yields to, be, or, not. Terms keep the order of their first appearance, and the
    // cap below therefore keeps the earliest.
    for (const bool skip_stopwords : {true, false}) {
        for (const auto& word : all) {
            if ((!skip_stopwords || !is_stopword(word)) &&
                std::find(terms.begin(), terms.end(), word) == terms.end()) {
                terms.push_back(word);
            }
        }
        if (!terms.empty()) {
            break;
        }
    }
    if (terms.size() > kMaxMatchTerms) {
        terms.resize(kMaxMatchTerms);
    }
    return terms;
}

bool words_match(std::string_view query_word, std::string_view word) {
    const auto singular = [](std::string_view w) {
        // Words of up to three letters keep their "s", so "was" and "gas" stay whole.
        return w.size() > 3 && w.back() == 's' ? w.substr(0, w.size() - 1) : w;
    };
    const std::string_view a = singular(query_word);
    const std::string_view b = singular(word);
    if (a == b) {
        return true;
    }
    constexpr std::size_t kMinShared = 5;
    constexpr std::size_t kMostDiffering = 3;
    std::size_t shared = 0;
    while (shared < a.size() && shared < b.size() && a[shared] == b[shared]) {
        ++shared;
    }
    // Lengths count bytes after the plural "s" is dropped. "recipe" and "recipie" share 5 bytes,
    // and 5 + 3 reaches the longer length 7, so they match; "plant" and "plantation" share 5, but
    // 8 is short of 10.
    return shared >= kMinShared && shared + kMostDiffering >= std::max(a.size(), b.size());
}

std::string match_expression(std::span<const std::string> terms) {
    std::string expression;
    for (const auto& term : terms) {
        if (!expression.empty()) {
            expression += " OR ";
        }
        // Words hold no ASCII punctuation, so the quotes cannot be closed from inside.
        expression += '"';
        expression += term;
        expression += '"';
    }
    return expression;
}

std::string keyword_match_expression(std::string_view text) {
    return match_expression(keyword_terms(text));
}

std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                // The cast matters where char is signed: UTF-8 bytes would otherwise be negative
                // and be dropped as control characters. Carriage returns are dropped.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') {
                    out += c;
                }
        }
    }
    return out;
}

std::uint64_t stable_hash(std::initializer_list<std::string_view> parts) {
    // The FNV-1a offset basis and prime are fixed by the algorithm, and the product wraps modulo
    // 2^64. Changing either constant changes every hash already stored.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::string_view part : parts) {
        for (const char c : part) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
    }
    return h;
}

}  // namespace memoryd

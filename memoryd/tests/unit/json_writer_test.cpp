// The answers' JSON writer against nlohmann's, which wrote every answer before it.
#include "engine/json_writer.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace memoryd {
namespace {

using nlohmann::json;

std::string dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string written(std::string_view text) {
    std::string out;
    append_json_string(out, text);
    return out;
}

// Texts a screen, a title or an importer can hand over: every control character, the two
// that JSON escapes besides them, non-ASCII text, and broken UTF-8 of every kind.
std::vector<std::string> tricky_texts() {
    // The text with a NUL carries its length, 8, or it would stop at "nul". The UTF-8 cases sit in
    // pairs around the decoder's limits: \xed\x9f\xbf is the last valid code point before the
    // surrogates, \xed\xa0\x80 the first surrogate.
    std::vector<std::string> texts = {
        "",
        "plain words",
        "\"quoted\" and back\\slash / slash",
        "tab\tnew\nline\rreturn\bback\fform",
        std::string("nul\0byte", 8),
        "\x7f delete is no control character",
        "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf",
        "\x80 lone continuation",
        "\xc0\xaf overlong slash",
        "\xc1\xbf overlong",
        "\xe0\x80\x80 overlong three",
        "\xe0\x9f\xbf overlong edge",
        "\xed\xa0\x80 surrogate",
        "\xed\x9f\xbf last before surrogates",
        "\xf0\x8f\xbf\xbf overlong four",
        "\xf4\x90\x80\x80 past U+10FFFF",
        "\xf5\x80\x80\x80 no such lead",
        "\xff\xfe",
        "cut at the end \xe2\x82",
        "cut at the end \xf0\x9f\x98",
        "cut in the middle \xe2\x82\x41 then more",
        "cut by a quote \xe2\"",
        "cut by a control \xf0\x9f\n",
        "\xc3",
        "\xe2\x82\xac\xe2\x82",
    };
    // Appending a char rather than a C string keeps the NUL of c = 0 in the text, so that one is
    // three bytes long like the others.
    for (int c = 0; c < 0x20; ++c) {
        texts.push_back(std::string("<") + static_cast<char>(c) + ">");
    }
    return texts;
}

// Short strings of bytes drawn mostly from where UTF-8 decoding can go wrong.
std::vector<std::string> random_texts() {
    // 0x80, 0x8f, 0x90, 0x9f, 0xa0 and 0xbf are the edges of what may follow the leads 0xe0, 0xed,
    // 0xf0 and 0xf4, so short draws often land just inside or just outside a valid sequence.
    static constexpr unsigned char kBytes[] = {'a',  '"',  '\\', '\n', 0x01, 0x1f, 0x7f, 0x80,
                                               0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc2, 0xdf,
                                               0xe0, 0xe1, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    // The fixed seed repeats the same texts on each run with one standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261219);
    std::uniform_int_distribution<std::size_t> length(0, 8);
    // The upper bound is inclusive, hence the -1; the entries are single bytes, so sizeof is also
    // their count.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 1);
    std::vector<std::string> texts(20'000);
    for (auto& text : texts) {
        // The length is drawn once, in the loop's first clause; a draw of 0 leaves the text empty.
        for (std::size_t n = length(random); n > 0; --n) {
            text += static_cast<char>(kBytes[pick(random)]);
        }
    }
    return texts;
}

// The bytes of `text` in hex, for a failure's message.
std::string hex(std::string_view text) {
    std::string out;
    for (const char c : text) {
        static constexpr char kDigits[] = "0123456789abcdef";
        // Where char is signed, 0xc3 is -61 and shifting it would index before the table. As
        // unsigned it gives 12 and 3, written "c3 ".
        out += kDigits[static_cast<unsigned char>(c) >> 4];
        out += kDigits[static_cast<unsigned char>(c) & 15];
        out += ' ';
    }
    return out;
}

TEST(JsonWriter, WritesEveryStringAsTheAnswersAlwaysHave) {
    for (const auto& texts : {tricky_texts(), random_texts()}) {
        for (const auto& text : texts) {
            const std::string ours = written(text);
            // ASSERT stops at the first difference, so one mistake does not print thousands of
            // failures. The hex shows bytes that a terminal would garble.
            ASSERT_EQ(ours, dumped(text)) << hex(text);
            EXPECT_TRUE(json::accept(ours)) << hex(text);
        }
    }
}

TEST(JsonWriter, WritesNumbersThatReadBackTheSame) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Laid out as before: these are the scores and counts answers carry, and the edges of
    // where the layout changes.
    for (const double number : {0.0,
                                -0.0,
                                1.0,
                                -3.0,
                                0.5,
                                0.1234,
                                0.0001,
                                0.00012,
                                1e-05,
                                2.5e-7,
                                12.75,
                                100.0,
                                123456789012345.0,
                                1e15,
                                1.5e15,
                                1e16,
                                6.02e23,
                                1.5e300,
                                -2.5e-300,
                                5e-324,
                                0.1 + 0.2,
                                1.0 / 3}) {
        std::string ours;
        append_json_number(ours, number);
        // Comparing the text is what tells -0.0 from 0.0: the two are equal as doubles, so the
        // read-back check below would pass without the sign.
        EXPECT_EQ(ours, dumped(number));
        EXPECT_EQ(json::parse(ours).get<double>(), number) << ours;
    }
    // JSON has no spelling for NaN or the infinities, so they become null.
    for (const double number : {nan, infinity, -infinity}) {
        std::string ours;
        append_json_number(ours, number);
        EXPECT_EQ(ours, "null");
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20'000; ++i) {
        // Random bit patterns spread over the whole range of exponents, which evenly drawn values
        // would not. Here just the value has to survive, not nlohmann's layout.
        const std::uint64_t bits = random();
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        // A pattern with all exponent bits set is NaN or infinity, about one in 2048, and would be
        // written as null.
        if (!std::isfinite(number)) {
            continue;
        }
        std::string ours;
        append_json_number(ours, number);
        ASSERT_EQ(json::parse(ours).get<double>(), number) << ours;
    }
}

TEST(JsonWriter, PutsCommasBetweenMembersAndEntriesOnly) {
    std::string out;
    JsonWriter writer(out);
    writer.begin_object()
        .field("a", 1)
        .key("empty")
        .begin_array()
        .end_array()
        .key("list")
        .begin_array()
        .value("x")
        .begin_object()
        .end_object()
        .null()
        .value(true)
        .end_array()
        .key("raw")
        .raw(R"(["kept"])")
        .field("size", std::size_t{3})
        .field("score", 0.25)
        .end_object();
    // The raw text goes in untouched but still counts as a value, so "size" gets its comma. The
    // empty array and object leave no stray comma before what follows them.
    EXPECT_EQ(out, R"({"a":1,"empty":[],"list":["x",{},null,true],"raw":["kept"],"size":3,)"
                   R"("score":0.25})");
}

// A list may be copied only if writing it again would give the same bytes, so the check is
// stricter than JSON validity.
TEST(JsonWriter, KnowsTheStringArraysItWouldWriteItself) {
    // Every list the store ever wrote, whatever its strings held, is copied as it is.
    for (const auto& text : tricky_texts()) {
        EXPECT_TRUE(is_written_string_array(dumped(json::array({text, "next"}))))
            << dumped(json::array({text, "next"}));
    }
    for (const auto& text : random_texts()) {
        ASSERT_TRUE(is_written_string_array(dumped(json::array({text}))));
    }
    EXPECT_TRUE(is_written_string_array("[]"));
    // Anything else is read and written again.
    for (const char* other : {"",
                              "[",
                              "]",
                              "{}",
                              "null",
                              "[1]",
                              R"(["a",1])",
                              R"( ["a"])",
                              R"([ "a"])",
                              R"(["a" ])",
                              R"(["a"] )",
                              R"(["a",])",
                              R"([,"a"])",
                              R"(["a""b"])",
                              R"(["a"]["b"])",
                              R"(["a)",
                              R"(["a\"])",
                              R"(["\/"])",
                              R"(["\u0041"])",
                              R"(["\u000a"])",
                              R"(["\u001F"])",
                              R"(["\ud83d"])",
                              R"(["\x"])",
                              "[\"\n\"]",
                              "[\"\xc3\"]",
                              "[\"\xed\xa0\x80\"]"}) {
        EXPECT_FALSE(is_written_string_array(other)) << other;
    }
}

}  // namespace
}  // namespace memoryd

#include "capture.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tavren {
namespace {

struct CaptureCase {
    std::string name;
    std::string content;
    std::string line;
};

class CaptureMemory : public testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureMemory, WritesOneLineWithTheContentUntouched) {
    std::ostringstream out;
    capture_memory(GetParam().content, out);
    EXPECT_EQ(out.str(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, CaptureMemory,
    testing::Values(CaptureCase{"Plain", "hello world", "Capturing memory: hello world\n"},
                    CaptureCase{"NonAscii", "Grüße, 東京 👋", "Capturing memory: Grüße, 東京 👋\n"},
                    CaptureCase{"MultiLine", "first\nsecond\n",
                                "Capturing memory: first\nsecond\n\n"},
                    CaptureCase{"Untrimmed", "  padded\t", "Capturing memory:   padded\t\n"},
                    CaptureCase{"EmbeddedNul", std::string("a\0b", 3),
                                std::string("Capturing memory: a\0b\n", 22)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tavren

/*
 * Checks the helpers that cut a stored path down to its file name, accept or refuse a string as
 * one plain file name, and turn an extension into a media type.
 */
#include "engine/images.hpp"

#include <gtest/gtest.h>

namespace memoryd {
namespace {

TEST(ImageFileName, IsTheLastSlashSegment) {
    EXPECT_EQ(image_file_name("screenshots/2025-01-05/snap_000001.svg"), "snap_000001.svg");
    EXPECT_EQ(image_file_name("snap_000001.svg"), "snap_000001.svg");
    EXPECT_EQ(image_file_name("screenshots/"), "");
    EXPECT_EQ(image_file_name("a\\b.svg"), "a\\b.svg");  // only "/" separates
}

struct NameCase {
    std::string name;
    bool plain;
};

class PlainImageName : public testing::TestWithParam<NameCase> {};

TEST_P(PlainImageName, RefusesAnythingButOneFileName) {
    EXPECT_EQ(is_plain_image_name(GetParam().name), GetParam().plain) << GetParam().name;
}

// The NUL case gives its length, 7, because a bare literal would end at the NUL and test just "a".
// "x..svg" shows that two dots are refused even inside a name, and 300 letters show that length
// alone can refuse one.
INSTANTIATE_TEST_SUITE_P(
    Names, PlainImageName,
    testing::Values(NameCase{"snap_000001.svg", true}, NameCase{"shot 1.png", true},
                    NameCase{"", false}, NameCase{"..", false}, NameCase{".", false},
                    NameCase{"../etc/passwd", false}, NameCase{"a/b.svg", false},
                    NameCase{"a\\b.svg", false}, NameCase{"..\\secret", false},
                    NameCase{"x..svg", false}, NameCase{".hidden.svg", false},
                    NameCase{std::string("a\0b.svg", 7), false}, NameCase{"a\nb.svg", false},
                    NameCase{std::string(300, 'a'), false}));

TEST(ImageMediaType, FollowsTheExtension) {
    EXPECT_EQ(image_media_type("snap.svg"), "image/svg+xml");
    EXPECT_EQ(image_media_type("snap.png"), "image/png");
    EXPECT_EQ(image_media_type("snap.jpeg"), "image/jpeg");
    EXPECT_EQ(image_media_type("snap.txt"), "");
    // A leading dot with nothing before it does not count as an extension.
    EXPECT_EQ(image_media_type(".svg"), "");
}

}  // namespace
}  // namespace memoryd

/*
 * Checks the path from a stored picture to the one that is served: thumbnail sizing, shrinking of
 * raster frames, drawing of SVG documents, and the cache that joins these steps and encodes the
 * result as WebP. Helpers build flat frames and a small two-colour SVG, and decode WebP answers
 * back to pixels for comparison. Pixels are four bytes in the order blue, green, red, alpha or
 * padding, so red is {0, 0, 255}.
 */
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "demo/screenshot.hpp"
#include "pictures/picture_cache.hpp"
#include "pictures/shrink.hpp"
#include "pictures/svg_raster.hpp"
#include "record/webp.hpp"

namespace memoryd::pictures {
namespace {

using record::Frame;

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgra;

    const std::uint8_t* at(int x, int y) const {
        // The cast makes the whole sum size_t arithmetic. In a picture 40 wide, (5, 5) starts at
        // byte (5 * 40 + 5) * 4 = 820. Nothing checks the bounds, so callers assert the size
        // first.
        return bgra.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

Decoded decoded(const Image& image) {
    EXPECT_EQ(image.media_type, "image/webp");
    Decoded out;
    std::uint8_t* pixels = WebPDecodeBGRA(reinterpret_cast<const std::uint8_t*>(image.data.data()),
                                          image.data.size(), &out.width, &out.height);
    // ASSERT macros need a void function, so the failure is added by hand. The empty result then
    // fails the caller's size check before a pixel is read.
    if (pixels == nullptr) {
        ADD_FAILURE() << "not a WebP picture";
        return {};
    }
    // The decoder's buffer belongs to libwebp: it is copied first, then released with WebPFree.
    out.bgra.assign(pixels, pixels + static_cast<std::size_t>(out.width) * out.height * 4);
    WebPFree(pixels);
    return out;
}

Frame flat(int width, int height, std::uint8_t grey) {
    Frame f{.width = width, .height = height, .pixels = {}};
    // The fill also covers the fourth byte of each pixel.
    f.pixels.assign(f.stride() * static_cast<std::size_t>(height), grey);
    return f;
}

// Red on the left half, blue on the right.
constexpr std::string_view kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
    R"(<rect width="20" height="20" fill="#ff0000"/><rect x="20" width="20" height="20" )"
    R"(fill="#0000ff"/></svg>)";

Snapshot demo_moment() {
    Snapshot s;
    s.id = "snap_000001";
    s.app = "Terminal";
    s.title = "Ran the tests";
    s.summary = "All green.";
    s.captured_at = 1736089620000;
    return s;
}

TEST(ThumbnailSize, CoversTheBoxWithThePicturesProportions) {
    struct Case {
        int width, height;
        Size expected;
    };
    for (const Case& c : {
             Case{1280, 800, {307, 192}},   // the demo's drawings: the height decides
             Case{1920, 1080, {341, 192}},  // a wide screen
             Case{1024, 768, {256, 192}},   // the box's own shape
             Case{800, 1280, {256, 410}},   // tall: the width decides
             Case{200, 100, {200, 100}},    // already small: never made larger
             Case{0, 0, {0, 0}},
         }) {
        // The larger of the two scales wins, so the picture covers the box. For 1280x800 they are
        // 256/1280 = 0.2 and 192/800 = 0.24; 0.24 gives 307.2x192, rounded to 307x192. For
        // 800x1280 the width's 0.32 wins and 409.6 rounds up to 410. A scale above 1 leaves the
        // size alone.
        const Size size = thumbnail_size(c.width, c.height, kThumbnailBox);
        EXPECT_EQ(size.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.expected.height) << c.width << "x" << c.height;
    }
}

TEST(Shrink, AveragesWhatEachNewPixelCovers) {
    // A one-pixel black line across white: shrunk four times it stays as a grey line, where
    // taking every fourth pixel would lose it.
    Frame f = flat(8, 8, 0xff);
    for (int x = 0; x < 8; ++x) {
        // Three of the four bytes turn black; the padding stays 0xff, which the check on byte 7
        // below relies on.
        std::fill_n(f.row(5) + x * 4, 3, 0);
    }
    const Frame small = shrink(f, {2, 2});
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 2);
    EXPECT_EQ(small.row(0)[0], 0xff);
    // Row 5 falls in the lower half, rows 4 to 7: 3 * 255 / 4 = 191.25, cut to 191.
    EXPECT_EQ(small.row(1)[0], 191);   // three white rows of four, one black
    EXPECT_EQ(small.row(1)[7], 0xff);  // the padding byte

    // Sizes that do not divide evenly still cover every old pixel once.
    const Frame odd = shrink(flat(7, 5, 40), {3, 2});
    // Each new pixel covers 7/3 columns and 5/2 rows, so edge pixels count in part. On a flat
    // frame, shares that did not add up to one would show as a value other than 40.
    ASSERT_EQ(odd.width, 3);
    for (int y = 0; y < odd.height; ++y) {
        for (int x = 0; x < odd.width; ++x) {
            EXPECT_EQ(odd.row(y)[x * 4], 40);
        }
    }
    // Not smaller: the same frame back; a side asked larger keeps its size.
    EXPECT_EQ(shrink(f, {8, 8}).pixels, f.pixels);
    const Frame halved = shrink(f, {16, 4});
    EXPECT_EQ(halved.width, 8);
    EXPECT_EQ(halved.height, 4);
}

TEST(RenderSvg, DrawsTheDocumentAtTheSizeAsked) {
    Size natural;
    // The callback is given the document's own size and returns the size to draw at.
    const auto frame = render_svg(kHalves, [&](Size s) {
        natural = s;
        return Size{s.width * 2, s.height * 2};
    });
    ASSERT_TRUE(frame) << frame.error();
    EXPECT_EQ(natural.width, 40);
    EXPECT_EQ(natural.height, 20);
    ASSERT_EQ(frame->width, 80);
    ASSERT_EQ(frame->height, 40);
    // The colours meet at x = 40 after doubling; x = 10 and x = 70 keep well away from a blended
    // edge.
    const std::uint8_t* left = frame->row(20) + 10 * 4;
    const std::uint8_t* right = frame->row(20) + 70 * 4;
    EXPECT_EQ((std::array{left[0], left[1], left[2]}), (std::array<std::uint8_t, 3>{0, 0, 255}));
    EXPECT_EQ((std::array{right[0], right[1], right[2]}), (std::array<std::uint8_t, 3>{255, 0, 0}));
}

TEST(RenderSvg, TakesItsSizeFromTheViewBoxAndBoundsIt) {
    const auto identity = [](Size s) { return s; };
    const auto boxed = render_svg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 10"><rect width="30" )"
        R"(height="10"/></svg>)",
        identity);
    ASSERT_TRUE(boxed) << boxed.error();
    EXPECT_EQ(boxed->width, 30);
    EXPECT_EQ(boxed->height, 10);
    const auto huge = render_svg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="50000"/>)", identity);
    ASSERT_TRUE(huge) << huge.error();
    // The longer side is cut to the limit and the other follows in proportion, so 100000x50000
    // stays two to one.
    EXPECT_EQ(huge->width, kLargestSvgSide);
    EXPECT_EQ(huge->height, kLargestSvgSide / 2);
    // A page that stays bare is white, not black.
    const auto bare =
        render_svg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)", identity);
    ASSERT_TRUE(bare);
    // Byte 4 is the blue of the second pixel; black would give 0 here.
    EXPECT_EQ(bare->row(1)[4], 0xff);
}

TEST(RenderSvg, WhatIsNoDrawingIsAnError) {
    for (const std::string_view text :
         {std::string_view("not svg at all"),
          std::string_view("<svg xmlns=\"http://www.w3.org/"
                           "2000/svg\" width=\"10\""),
          std::string_view(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)")}) {
        // The second text is cut off inside its tag. The third is well-formed, but has neither
        // width and height nor a viewBox to take a size from.
        EXPECT_FALSE(render_svg(text, [](Size s) { return s; })) << text;
    }
}

TEST(PictureCache, MakesDrawingsIntoWebpPicturesAndThumbnails) {
    PictureCache cache;
    const std::string svg = draw_screenshot_svg(demo_moment());
    const Image stored{"snap_000001.svg", "image/svg+xml", svg};

    const Decoded full = decoded(cache.picture(stored, PictureSize::full));
    ASSERT_EQ(full.width, 1280);
    ASSERT_EQ(full.height, 800);
    // Pixel for pixel the drawing as librsvg draws it.
    const auto drawn = render_svg(svg, [](Size s) { return s; });
    ASSERT_TRUE(drawn);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{640, 60}, std::pair{1279, 799}}) {
        for (int c = 0; c < 3; ++c) {
            // Exact equality holds only while the cache encodes drawings without loss. The fourth
            // byte is left out of the comparison.
            EXPECT_EQ(full.at(x, y)[c], drawn->row(y)[x * 4 + c]) << x << "," << y;
        }
    }

    const Decoded small = decoded(cache.picture(stored, PictureSize::thumbnail));
    EXPECT_EQ(small.width, 307);
    EXPECT_EQ(small.height, 192);
}

TEST(PictureCache, ShrinksRasterPicturesForThumbnailsOnly) {
    PictureCache cache;
    Frame screen = flat(1920, 1080, 0x80);
    const auto webp = record::encode_webp(screen);
    ASSERT_TRUE(webp);
    const Image stored{"2026-12-01_140322.webp", "image/webp", *webp};

    const Image full = cache.picture(stored, PictureSize::full);
    // A raster picture asked for in full comes back byte for byte, with no second encoding.
    EXPECT_EQ(full.data, stored.data);
    EXPECT_EQ(full.media_type, "image/webp");

    const Decoded small = decoded(cache.picture(stored, PictureSize::thumbnail));
    EXPECT_EQ(small.width, 341);
    EXPECT_EQ(small.height, 192);

    // Already thumbnail-sized, or unreadable: answered as stored.
    const auto tiny = record::encode_webp(flat(100, 60, 0x80));
    ASSERT_TRUE(tiny);
    const Image small_stored{"tiny.webp", "image/webp", *tiny};
    EXPECT_EQ(cache.picture(small_stored, PictureSize::thumbnail).data, *tiny);
    const Image broken{"broken.webp", "image/webp", "RIFF....WEBPnot really"};
    EXPECT_EQ(cache.picture(broken, PictureSize::thumbnail).data, broken.data);
    const Image broken_svg{"broken.svg", "image/svg+xml", "<svg"};
    const Image answered = cache.picture(broken_svg, PictureSize::full);
    EXPECT_EQ(answered.data, "<svg");
    // The media type has to stay with the bytes: an SVG that could not be drawn must not be
    // labelled as WebP.
    EXPECT_EQ(answered.media_type, "image/svg+xml");
}

TEST(PictureCache, KeepsWhatItMadeUntilTheStoredPictureChanges) {
    PictureCache cache;
    Image stored{"snap_000001.svg", "image/svg+xml", std::string(kHalves)};
    const Image first = cache.picture(stored, PictureSize::full);
    const std::size_t kept = cache.bytes();
    EXPECT_GT(kept, 0U);
    EXPECT_EQ(cache.picture(stored, PictureSize::full).data, first.data);
    // An unchanged total shows that the second request added no further entry.
    EXPECT_EQ(cache.bytes(), kept);

    // Another picture under the same name (a name used again after a moment was forgotten).
    stored.data.replace(stored.data.find("#ff0000"), 7, "#00ff00");
    const Decoded remade = decoded(cache.picture(stored, PictureSize::full));
    ASSERT_EQ(remade.width, 40);
    EXPECT_EQ(remade.at(5, 5)[1], 255);
    EXPECT_EQ(remade.at(5, 5)[2], 0);
}

TEST(PictureCache, StaysWithinItsBudget) {
    const Image one{"a.svg", "image/svg+xml", std::string(kHalves)};
    // A throwaway cache measures one encoded picture. The four below hold the same drawing under
    // different names, so the budget fits exactly two of them.
    const std::size_t size = PictureCache().picture(one, PictureSize::full).data.size();
    PictureCache cache(size * 2);
    for (const char* name : {"a.svg", "b.svg", "c.svg", "d.svg"}) {
        const Image stored{name, "image/svg+xml", std::string(kHalves)};
        EXPECT_EQ(cache.picture(stored, PictureSize::full).media_type, "image/webp");
        EXPECT_LE(cache.bytes(), size * 2);
    }
    // Ending at exactly two pictures shows that making room drops no more than it must.
    EXPECT_EQ(cache.bytes(), size * 2);
}

}  // namespace
}  // namespace memoryd::pictures

/*
 * Draws a browser moment as an SVG picture and looks for its texts in the markup. The tests start
 * from one sample and change it to hold markup or very long texts; a default snapshot covers the
 * empty case.
 */
#include "demo/screenshot.hpp"

#include <gtest/gtest.h>

namespace memoryd {
namespace {

Snapshot sample() {
    Snapshot s;
    s.id = "snap_000001";
    s.app = "Google Chrome";
    s.window_title = "Flights to Lisbon - Google Flights";
    s.url = "https://www.google.com/travel/flights";
    s.title = "Compared flights to Lisbon";
    s.summary = "Compared direct flights.\nThe Thursday one is best.";
    s.bullets = {"Direct Thursday 6:40 pm", "Return Monday"};
    s.tags = {"travel"};
    s.entities = {"Google Flights"};
    // 2025-01-05 15:07 UTC; the first test looks for this date in the picture.
    s.captured_at = 1736089620000;
    return s;
}

TEST(Screenshot, DrawsTheMomentIntoAnSvgWindow) {
    const std::string svg = draw_screenshot_svg(sample());
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    for (const char* part : {"Compared flights to Lisbon", "https://www.google.com/travel/flights",
                             "Direct Thursday 6:40 pm", "Google Flights", "2025-01-05"}) {
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    }
    // The same moment must give the same bytes, so nothing drawn may depend on the clock or on
    // chance.
    EXPECT_EQ(svg, draw_screenshot_svg(sample()));
}

TEST(Screenshot, StoredTextNeverBecomesMarkup) {
    Snapshot s = sample();
    s.title = "<script>alert(1)</script> & \"quotes\"";
    s.summary = "</text><foreignObject>";
    s.app = "<b>";
    const std::string svg = draw_screenshot_svg(s);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("<foreignObject"), std::string::npos);
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
    EXPECT_NE(svg.find("&lt;script&gt;"), std::string::npos);
}

TEST(Screenshot, CopesWithEmptyAndHugeTexts) {
    Snapshot empty;
    EXPECT_FALSE(draw_screenshot_svg(empty).empty());
    Snapshot huge = sample();
    huge.title = std::string(5000, 'x');
    huge.summary = std::string(20000, 'y') + " \xC3\xA9\xC3\xA9";
    huge.bullets.assign(50, std::string(400, 'z'));
    // About 45,000 bytes of text go in, so a picture under 20,000 shows that long texts are cut.
    EXPECT_LT(draw_screenshot_svg(huge).size(), 20000U);
}

}  // namespace
}  // namespace memoryd

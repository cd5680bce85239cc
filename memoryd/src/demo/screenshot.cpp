/*
 * Draws a snapshot as a 1280 by 800 picture of an application window and returns it as SVG text.
 * The application's name alone selects both the colours and the layout. The window frame comes
 * first, then the address bar, which hands back the y where the contents start, and then the one
 * layout drawer that fills the rest. All of them append to one Svg buffer, and since SVG paints in
 * document order, whatever is appended later covers what came before. Nothing is random or kept
 * between calls; varied widths are computed from row and token numbers.
 */
#include "screenshot.hpp"

#include <array>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/text.hpp"

namespace memoryd {
namespace {

// The opening svg tag in draw_screenshot_svg spells this size out again as text, so a change here
// has to be made there too.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kWindowX = 48;
constexpr int kWindowY = 36;
constexpr int kWindowW = kWidth - 2 * kWindowX;
constexpr int kWindowH = kHeight - 2 * kWindowY;
constexpr int kTitleBarH = 44;
constexpr int kSidebarW = 232;
// The family names use single quotes because the list is placed inside a double-quoted attribute.
constexpr std::string_view kFont = "Inter, 'Geist', 'DejaVu Sans', 'Liberation Sans', sans-serif";

// The views refer to string literals, so a Palette can be copied and returned freely. Light
// entries simply leave out the third value.
struct Palette {
    std::string_view accent;
    std::string_view wash;  // a pale tint of the accent for the sidebar
    bool dark = false;      // editors, terminals and players draw on dark
};

// The neutral colours of a window, light or dark.
struct Theme {
    // kLight and kDark fill these by position, so reordering or inserting a field means changing
    // both lists in step.
    std::string_view window, chrome, line, heading, body, muted, skeleton, chip, tag;
};

constexpr Theme kLight = {"#ffffff", "#f1f5f9", "#e2e8f0", "#0f172a", "#334155",
                          "#64748b", "#cbd5e1", "#f1f5f9", "#ffffff"};
constexpr Theme kDark = {"#0f172a", "#1e293b", "#334155", "#f8fafc", "#cbd5e1",
                         "#94a3b8", "#334155", "#1e293b", "#1e293b"};

struct AppColour {
    std::string_view app;
    Palette palette;
};

// Names are matched exactly, including case. layout_for tests some of the same spellings, so a
// renamed application has to change in both places or it loses its colours or its layout.
constexpr std::array<AppColour, 18> kAppColours = {{
    {"Google Chrome", {"#2563eb", "#eff6ff"}},
    {"Firefox", {"#ea580c", "#fff7ed"}},
    {"Safari", {"#0284c7", "#f0f9ff"}},
    {"Visual Studio Code", {"#3b82f6", "#111827", true}},
    {"Terminal", {"#22c55e", "#111827", true}},
    {"Slack", {"#7c3aed", "#f5f3ff"}},
    {"Notion", {"#374151", "#f9fafb"}},
    {"Figma", {"#db2777", "#fdf2f8"}},
    {"Obsidian", {"#6d28d9", "#f5f3ff"}},
    {"Spotify", {"#22c55e", "#111827", true}},
    {"Zoom", {"#2563eb", "#eff6ff"}},
    {"Mail", {"#0369a1", "#f0f9ff"}},
    {"Calendar", {"#dc2626", "#fef2f2"}},
    {"Kindle", {"#b45309", "#fffbeb"}},
    {"Ableton Live", {"#f59e0b", "#111827", true}},
    {"Lightroom", {"#0e7490", "#ecfeff"}},
    {"Google Sheets", {"#15803d", "#f0fdf4"}},
    {"Google Docs", {"#1d4ed8", "#eff6ff"}},
}};

constexpr std::array<Palette, 6> kFallbackPalettes = {{
    {"#0f766e", "#f0fdfa"},
    {"#9333ea", "#faf5ff"},
    {"#c2410c", "#fff7ed"},
    {"#4338ca", "#eef2ff"},
    {"#be123c", "#fff1f2"},
    {"#047857", "#ecfdf5"},
}};

Palette palette_for(std::string_view app) {
    for (const auto& entry : kAppColours) {
        if (entry.app == app) {
            return entry.palette;
        }
    }
    // An application without an entry gets a fallback chosen by the 32-bit FNV-1a hash of its
    // name. Unlike std::hash, this gives the same colour in every build. The unsigned
    // multiplication wraps by design.
    std::uint32_t h = 2166136261U;
    for (const char c : app) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return kFallbackPalettes[h % kFallbackPalettes.size()];
}

// Cuts a UTF-8 text to at most `limit` bytes without splitting a character, marking the cut.
std::string clip(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    std::size_t end = limit;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back until it stands
    // before a first byte. With limit 4, "café!" would be cut inside the two-byte é; end drops to
    // 3 and the result is "caf…". The mark comes on top of the limit and takes three more bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "…";
}

// Greedy word wrap by character count: close enough for a drawn stand-in at a known size.
std::vector<std::string> wrap(std::string_view text, std::size_t width, std::size_t max_lines) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    bool truncated = false;
    while (pos < text.size()) {
        const std::size_t space = text.find_first_of(" \n", pos);
        // A word wider than the line is cut, as a window would clip it.
        const std::string word =
            clip(text.substr(
                     pos, space == std::string_view::npos ? std::string_view::npos : space - pos),
                 width);
        // The extra 1 is the joining space. At width 52, a line of 46 bytes still takes a word of
        // 5 but sends a word of 6 to the next line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is cleared before the next line
            // is built in it.
            line.clear();
        }
        // Tested after the full line is stored and before the word is added: there is text left
        // but no line for it, which is what calls for the mark at the end.
        if (lines.size() == max_lines) {
            truncated = true;
            break;
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
        if (space == std::string_view::npos) {
            break;
        }
        // A newline ends the line early. On an empty line it adds nothing, so blank lines in the
        // text disappear instead of using up max_lines.
        if (text[space] == '\n' && !line.empty()) {
            lines.push_back(std::move(line));
            line.clear();
        }
        pos = space + 1;
    }
    if (!line.empty() && lines.size() < max_lines) {
        lines.push_back(std::move(line));
    } else if (!line.empty()) {
        truncated = true;
    }
    if (truncated && !lines.empty()) {
        lines.back() = clip(lines.back(), width > 1 ? width - 1 : width) + "…";
    }
    return lines;
}

std::string initial_of(std::string_view app) {
    if (app.empty()) {
        return "?";
    }
    const auto c = static_cast<unsigned char>(app.front());
    if (c < 0x80) {
        // Only ASCII letters are raised to capitals, by the fixed distance of 32: 'm' is 109 and
        // becomes 77, 'M'.
        return std::string(1, static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    }
    std::size_t end = 1;
    // A first character outside ASCII is taken whole with its continuation bytes, since its first
    // byte alone would be invalid UTF-8. Its case stays as it is.
    while (end < app.size() && (static_cast<unsigned char>(app[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return std::string(app.substr(0, end));
}

// Collects elements in paint order; the drawing methods return the object so that calls can be
// chained. Only the content of text() is escaped. Fills, extra attributes and raw() are written
// unchanged, so words from a snapshot must go in as content or they could break the markup.
class Svg {
  public:
    Svg& raw(std::string_view text) {
        out_ << text;
        return *this;
    }
    Svg& text(int x, int y, int size, std::string_view fill, std::string_view content,
              std::string_view extra = {}) {
        out_ << "<text x=\"" << x << "\" y=\"" << y << "\" font-size=\"" << size << "\" fill=\""
             << fill << "\"" << (extra.empty() ? "" : " ") << extra << ">" << xml_escape(content)
             << "</text>\n";
        return *this;
    }
    Svg& rect(int x, int y, int w, int h, int radius, std::string_view fill,
              std::string_view extra = {}) {
        out_ << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"" << h
             << "\" rx=\"" << radius << "\" fill=\"" << fill << "\"" << (extra.empty() ? "" : " ")
             << extra << "/>\n";
        return *this;
    }
    Svg& circle(int cx, int cy, int r, std::string_view fill) {
        out_ << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << r << "\" fill=\"" << fill
             << "\"/>\n";
        return *this;
    }
    std::string str() const { return out_.str(); }

  private:
    std::ostringstream out_;
};

// Labels as rounded chips in a row, as many as fit in `width`.
int draw_chips(Svg& svg, int x, int y, int width, const std::vector<std::string>& labels,
               std::string_view fill, std::string_view ink) {
    int cursor = x;
    for (const auto& label : labels) {
        const std::string shown = clip(label, 24);
        // The width is estimated at 8 units per byte plus 12 of padding on either side, as SVG
        // text is not measured here: a label of 6 bytes gets a chip 72 wide.
        const int w = static_cast<int>(shown.size()) * 8 + 24;
        // The row ends at the first chip that would not fit; shorter labels after it are not
        // tried.
        if (cursor + w > x + width) {
            break;
        }
        svg.rect(cursor, y, w, 28, 14, fill);
        svg.text(cursor + 12, y + 19, 13, ink, shown);
        cursor += w + 8;
    }
    return cursor;
}

void draw_frame(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t) {
    // Painted from back to front: the desk gradient, a shadow shifted by 6 and 10, the window,
    // then its title bar. A rect rounds all four corners, so a square strip 14 high covers the
    // lower corners of the title bar and lets it meet the contents in a straight edge.
    svg.raw("<defs><linearGradient id=\"desk\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">")
        .raw("<stop offset=\"0\" stop-color=\"#1e293b\"/><stop offset=\"1\" stop-color=\"")
        .raw(p.accent)
        .raw("\"/></linearGradient></defs>\n")
        .rect(0, 0, kWidth, kHeight, 0, "url(#desk)")
        .rect(kWindowX + 6, kWindowY + 10, kWindowW, kWindowH, 14, "#000000", "opacity=\"0.25\"")
        .rect(kWindowX, kWindowY, kWindowW, kWindowH, 14, t.window)
        .rect(kWindowX, kWindowY, kWindowW, kTitleBarH, 14, t.chrome)
        .rect(kWindowX, kWindowY + kTitleBarH - 14, kWindowW, 14, 0, t.chrome)
        .rect(kWindowX, kWindowY + kTitleBarH, kWindowW, 1, 0, t.line)
        .circle(kWindowX + 24, kWindowY + 22, 7, "#f87171")
        .circle(kWindowX + 46, kWindowY + 22, 7, "#fbbf24")
        .circle(kWindowX + 68, kWindowY + 22, 7, "#34d399");
    // Without a window title the application's name stands in, so the caption is blank only when
    // both are empty.
    const std::string caption = clip(s.window_title.empty() ? s.app : s.window_title, 90);
    svg.text(kWidth / 2, kWindowY + 28, 14, t.body, caption,
             "text-anchor=\"middle\" font-weight=\"500\"");
}

int draw_address_bar(Svg& svg, const Snapshot& s, const Theme& t, int top) {
    if (s.url.empty()) {
        return top;
    }
    const int x = kWindowX + 96;
    svg.rect(kWindowX, top, kWindowW, 48, 0, t.chrome)
        .rect(x, top + 8, kWindowW - 192, 32, 16, t.window,
              "stroke=\"" + std::string(t.line) + "\" stroke-width=\"1\"")
        // A padlock: shackle over body.
        .raw("<path d=\"M" + std::to_string(x + 19) + " " + std::to_string(top + 23) +
             " v-3 a4 4 0 0 1 8 0 v3\" fill=\"none\" stroke=\"" + std::string(t.muted) +
             "\" stroke-width=\"1.6\"/>\n")
        .rect(x + 17, top + 22, 12, 9, 2, t.muted)
        .text(x + 40, top + 29, 14, t.body, clip(s.url, 110))
        .rect(kWindowX, top + 48, kWindowW, 1, 0, t.line);
    return top + 49;
}

void draw_sidebar(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t, int top) {
    const int bottom = kWindowY + kWindowH;
    // The square panel stops 14 above the window's lower edge, and a strip with radius 14 overlaps
    // it to finish the rest. A single square panel would stick out past the window's rounded
    // corner.
    svg.rect(kWindowX, top, kSidebarW, bottom - top - 14, 0, p.wash)
        .rect(kWindowX, bottom - 28, kSidebarW, 28, 14, p.wash)
        .rect(kWindowX + 24, top + 24, 44, 44, 12, p.accent)
        .text(kWindowX + 46, top + 54, 22, "#ffffff", initial_of(s.app),
              "text-anchor=\"middle\" font-weight=\"700\"")
        .text(kWindowX + 80, top + 43, 15, t.heading, clip(s.app, 18), "font-weight=\"600\"")
        .text(kWindowX + 80, top + 62, 12, t.muted, format_instant(s.captured_at).substr(0, 10));
    int y = top + 104;
    for (const int width : {150, 118, 164, 96, 138}) {
        svg.rect(kWindowX + 24, y, width, 10, 5, t.skeleton);
        y += 30;
    }
    y += 12;
    svg.text(kWindowX + 24, y, 11, t.muted, "TAGS", "letter-spacing=\"1.5\" font-weight=\"600\"");
    y += 12;
    // Each tag is passed as a list of its own, which stacks the chips one below another instead of
    // in a row. The step of 36 leaves 8 between chips 28 high.
    for (std::size_t i = 0; i < s.tags.size() && i < 5; ++i) {
        draw_chips(svg, kWindowX + 24, y, kSidebarW - 36, {s.tags[i]}, t.tag, p.accent);
        y += 36;
    }
}

// The text flows down through y, each part starting where the one before it ended, so longer
// titles and summaries push the rest lower. Beside the sidebar, left is 320 and width 872.
void draw_content(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t, int top) {
    const int left = kWindowX + kSidebarW + 40;
    const int width = kWindowX + kWindowW - left - 40;
    int y = top + 56;
    for (const auto& line : wrap(s.title, 52, 2)) {
        svg.text(left, y, 28, t.heading, line, "font-weight=\"700\"");
        y += 36;
    }
    // Here y is already the baseline after the title, so the accent rule is placed 10 above it.
    // With top at 81 and a one-line title, y is 173 and the rule sits at 163.
    svg.rect(left, y - 10, 56, 4, 2, p.accent);
    y += 26;
    for (const auto& line : wrap(s.summary, 96, 6)) {
        svg.text(left, y, 16, t.body, line);
        y += 26;
    }
    y += 14;
    for (std::size_t i = 0; i < s.bullets.size() && i < 5; ++i) {
        const auto lines = wrap(s.bullets[i], 90, 2);
        // Drawn before the lines move y, so the dot stays beside the first line of a bullet that
        // wraps.
        svg.circle(left + 6, y - 5, 4, p.accent);
        for (const auto& line : lines) {
            svg.text(left + 22, y, 15, t.muted, line);
            y += 23;
        }
        y += 6;
    }
    const int bottom = kWindowY + kWindowH - 40;
    // The rest of the page, as blocks of text too small to read.
    y += 18;
    // With bottom at 724, a block is drawn only while y is below 564. This keeps the filler clear
    // of the entity chips at 696, and a long text may leave no blocks at all.
    for (int block = 0; block < 2 && y + 120 < bottom - 40; ++block) {
        svg.rect(left, y, width, 104, 12, t.chip);
        int line_y = y + 24;
        for (const int share : {88, 72, 94, 60}) {
            // The share is a percentage and must be multiplied before the integer division: 832 *
            // 88 / 100 gives 732, whereas 88 / 100 on its own would be 0.
            svg.rect(left + 20, line_y, (width - 40) * share / 100, 8, 4, t.skeleton);
            line_y += 20;
        }
        y += 124;
    }
    // The chips have a fixed place at the bottom, so they are dropped when the flowing text has
    // already come down to that height.
    if (!s.entities.empty() && y < bottom - 20) {
        draw_chips(svg, left, bottom - 28, width, s.entities, t.chip, t.body);
    }
}

// Single quotes again, as mono() wraps this in a double-quoted attribute.
constexpr std::string_view kMono = "'DejaVu Sans Mono', 'Liberation Mono', monospace";

// How an application's window is laid out: what a glance at the screen would recognise.
enum class Layout { page, terminal, editor, sheet, chat, player };

// Any name not listed falls back to the page layout. The dark flag is set separately in
// kAppColours, so a new terminal, editor or player needs an entry there as well to be drawn on
// dark.
Layout layout_for(std::string_view app) {
    if (app == "Terminal") {
        return Layout::terminal;
    }
    if (app == "Visual Studio Code") {
        return Layout::editor;
    }
    if (app == "Google Sheets") {
        return Layout::sheet;
    }
    if (app == "Slack") {
        return Layout::chat;
    }
    if (app == "Spotify" || app == "Ableton Live") {
        return Layout::player;
    }
    return Layout::page;
}

// Passed as the extra attribute of a text element, where it overrides the font family set on the
// root.
std::string mono() {
    return "font-family=\"" + std::string(kMono) + "\"";
}

// A shell session: the command in the title bar, its output as the summary and the bullets.
void draw_terminal(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t, int top) {
    int y = top + 40;
    const int left = kWindowX + 28;
    // Captures y by reference, so every call also moves down to the next row.
    const auto line = [&](std::string_view ink, const std::string& text) {
        svg.text(left, y, 16, ink, clip(text, 104), mono());
        y += 26;
    };
    // The command is whatever precedes the first " - ": "make test - zsh" gives "$ make test". A
    // title without that separator is shown whole.
    const std::size_t dash = s.window_title.find(" - ");
    line(p.accent,
         "$ " + (dash == std::string::npos ? s.window_title : s.window_title.substr(0, dash)));
    for (const auto& text : wrap(s.summary, 100, 6)) {
        line(t.body, text);
    }
    for (std::size_t i = 0; i < s.bullets.size() && i < 6; ++i) {
        line(t.muted, "  " + s.bullets[i]);
    }
    line(p.accent, "$ ");
    // Writing the prompt has already moved y on by 26, so the prompt's baseline is y - 26.
    // Starting at y - 44, the block cursor reaches from 18 above that baseline to 2 below it.
    svg.rect(left + 24, y - 44, 10, 20, 0, p.accent);
}

// Source code: a file tree, line numbers and lines of tokens, the title as the comment on top.
void draw_editor(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t, int top) {
    const int bottom = kWindowY + kWindowH;
    svg.rect(kWindowX, top, 200, bottom - top - 14, 0, "#0b1220");
    int y = top + 30;
    for (const int width : {120, 96, 132, 84, 110, 70, 124}) {
        svg.rect(kWindowX + 22, y, width, 9, 4, t.skeleton);
        y += 28;
    }
    const int left = kWindowX + 230;
    y = top + 36;
    const std::array<std::string_view, 4> ink = {p.accent, "#f472b6", "#facc15", t.muted};
    svg.text(left + 48, y, 15, t.muted, "// " + clip(s.title, 80), mono());
    // The height can end the listing before 24 lines: with top at 81 all of them fit, but below an
    // address bar, with top at 130, it stops after 23.
    for (int n = 1; n <= 24 && y + 26 < bottom - 20; ++n) {
        y += 24;
        svg.text(left, y, 13, t.muted, std::to_string(n), mono());
        int x = left + 48 + (n % 5 == 0 ? 0 : 28 * ((n * 7) % 3));
        for (int token = 0; token < 1 + (n * 5) % 4; ++token) {
            const int w = 40 + ((n * 37 + token * 53) % 140);
            svg.rect(x, y - 10, w, 10, 4, ink[static_cast<std::size_t>((n + token) % 4)]);
            x += w + 12;
        }
    }
}

// A spreadsheet: a grid whose first rows hold the moment's points.
void draw_sheet(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t, int top) {
    const int left = kWindowX + 56;
    const int width = kWindowW - 80;
    constexpr int kRow = 34;
    // Offsets from the left edge of the grid. The first column is the widest because it holds the
    // title and the bullets.
    constexpr std::array<int, 4> kColumns = {0, 420, 640, 860};
    svg.rect(left, top + 20, width, kRow, 0, p.wash);
    svg.text(left + 12, top + 43, 15, t.heading, clip(s.title, 50), "font-weight=\"600\"");
    int y = top + 20 + kRow;
    for (int row = 0; row < 15 && y + kRow < kWindowY + kWindowH - 20; ++row) {
        svg.rect(left, y, width, 1, 0, t.line);
        // The header with the title counts as row 1, so the rows below it are numbered from 2.
        svg.text(left - 30, y + 22, 12, t.muted, std::to_string(row + 2));
        if (static_cast<std::size_t>(row) < s.bullets.size()) {
            svg.text(left + 12, y + 22, 14, t.body, clip(s.bullets[row], 48));
        } else {
            for (const int column : kColumns) {
                svg.rect(left + column + 12, y + 13, 60 + (row * 31 + column) % 90, 8, 4,
                         t.skeleton);
            }
        }
        y += kRow;
    }
    // Drawn after the rows, because only then does y tell how far down the grid lines must reach.
    for (const int column : kColumns) {
        svg.rect(left + column, top + 20, 1, y - top - 20, 0, t.line);
    }
}

// A chat channel: messages from people, the moment's summary and points among them.
void draw_chat(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t, int top) {
    const int bottom = kWindowY + kWindowH;
    svg.rect(kWindowX, top, 220, bottom - top - 14, 0, "#3f0e40");
    int y = top + 36;
    for (const auto& channel :
         {"# general", "# team-search", "# incidents", "# eng-ci", "# random"}) {
        // The part after "# " is looked for anywhere in the window title, with case respected. A
        // title that names none of the channels leaves them all dimmed.
        const bool open =
            s.window_title.find(std::string_view(channel).substr(2)) != std::string::npos;
        svg.text(kWindowX + 24, y, 15, open ? "#ffffff" : "#cfc3cf", channel,
                 open ? "font-weight=\"700\"" : "");
        y += 32;
    }
    const int left = kWindowX + 256;
    y = top + 48;
    // Each wrapped line of the summary becomes a message of its own, up to four, and the bullets
    // follow them.
    std::vector<std::string> messages = wrap(s.summary, 80, 4);
    messages.insert(messages.end(), s.bullets.begin(), s.bullets.end());
    const std::array<std::string_view, 3> faces = {p.accent, "#0ea5e9", "#f97316"};
    // Messages that would run past the window's lower edge are left out; nine fit, with or without
    // an address bar.
    for (std::size_t i = 0; i < messages.size() && y + 60 < bottom; ++i) {
        svg.rect(left, y - 16, 36, 36, 8, faces[i % faces.size()]);
        constexpr std::array<std::string_view, 3> kPeople = {"me", "Priya", "Jonas"};
        // The faces and the names are both picked by i modulo 3, so a name keeps its colour. The
        // two arrays must stay the same length for that.
        svg.text(left + 50, y - 2, 14, t.heading, kPeople[i % kPeople.size()],
                 "font-weight=\"700\"");
        svg.text(left + 50, y + 18, 15, t.body, clip(messages[i], 90));
        y += 64;
    }
}

// A music application: the cover as a block of colour, the title, and a list of tracks.
void draw_player(Svg& svg, const Snapshot& s, const Palette& p, const Theme& t, int top) {
    const int left = kWindowX + 48;
    // Gradient ids are shared by the whole document, so this one must differ from the "desk"
    // gradient of the frame.
    svg.raw("<defs><linearGradient id=\"cover\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">")
        .raw("<stop offset=\"0\" stop-color=\"")
        .raw(p.accent)
        .raw("\"/><stop offset=\"1\" stop-color=\"#7c3aed\"/></linearGradient></defs>\n")
        .rect(left, top + 40, 220, 220, 8, "url(#cover)");
    int y = top + 90;
    for (const auto& line : wrap(s.title, 36, 2)) {
        svg.text(left + 260, y, 34, t.heading, line, "font-weight=\"800\"");
        y += 42;
    }
    // Only the first line of the summary is used. If it has no newline, find returns npos and
    // substr keeps the whole text.
    svg.text(left + 260, y + 10, 15, t.muted, clip(s.summary.substr(0, s.summary.find('\n')), 70));
    y = top + 310;
    // Eight rows fit with top at 81 and seven below an address bar, which keeps the list above the
    // control bar at y 700.
    for (int track = 0; track < 8 && y + 40 < kWindowY + kWindowH - 20; ++track) {
        svg.text(left, y, 14, t.muted, std::to_string(track + 1));
        if (static_cast<std::size_t>(track) < s.bullets.size()) {
            svg.text(left + 36, y, 15, t.body, clip(s.bullets[track], 70));
        } else {
            svg.rect(left + 36, y - 10, 180 + (track * 47) % 200, 10, 5, t.skeleton);
        }
        // Invented track lengths: the first row shows 2:10, the second 3:27. Seconds run from 10
        // to 59, so they have two digits without padding.
        svg.text(left + kWindowW - 160, y, 14, t.muted,
                 std::to_string(2 + track % 3) + ":" + std::to_string(10 + (track * 17) % 50));
        y += 40;
    }
    svg.rect(kWindowX, kWindowY + kWindowH - 64, kWindowW, 50, 0, t.chrome)
        .circle(kWidth / 2, kWindowY + kWindowH - 39, 16, p.accent)
        .rect(kWidth / 2 - 220, kWindowY + kWindowH - 18, 440, 4, 2, t.skeleton);
}

}  // namespace

std::string draw_screenshot_svg(const Snapshot& s) {
    const Palette palette = palette_for(s.app);
    const Theme& theme = palette.dark ? kDark : kLight;
    Svg svg;
    svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1280\" height=\"800\" ")
        .raw("viewBox=\"0 0 1280 800\" font-family=\"")
        .raw(kFont)
        .raw("\">\n");
    draw_frame(svg, s, palette, theme);
    // The extra 1 steps over the dividing line that draw_frame puts under the title bar.
    const int top = draw_address_bar(svg, s, theme, kWindowY + kTitleBarH + 1);
    // The cases cover every Layout and there is no default, so a new layout needs a case here;
    // without one its window would stay empty below the address bar.
    switch (layout_for(s.app)) {
        case Layout::terminal:
            draw_terminal(svg, s, palette, theme, top);
            break;
        case Layout::editor:
            draw_editor(svg, s, palette, theme, top);
            break;
        case Layout::sheet:
            draw_sheet(svg, s, palette, theme, top);
            break;
        case Layout::chat:
            draw_chat(svg, s, palette, theme, top);
            break;
        case Layout::player:
            draw_player(svg, s, palette, theme, top);
            break;
        case Layout::page:
            draw_sidebar(svg, s, palette, theme, top);
            draw_content(svg, s, palette, theme, top);
            break;
    }
    svg.raw("</svg>\n");
    return svg.str();
}

}  // namespace memoryd

/*
 * Judges a window by its screenshots, using ImageMagick. One current picture is overwritten by
 * each shot and read by the checks; remembered pictures are cropped, quarter-size copies for
 * comparing. The names "current", "now" and "previous" are used here, so a caller's picture
 * remembered under them would be overwritten.
 */
#include "page_pictures.hpp"

#include "desktop_session.hpp"

namespace tavren::desktop {
namespace fs = std::filesystem;

PagePictures::PagePictures(::Window window, fs::path dir, std::string region)
    : window_(window),
      dir_(std::move(dir)),
      current_(dir_ / "current.png"),
      region_(std::move(region)) {}

void PagePictures::shot() {
    screenshot(window_, current_);
}

int PagePictures::colours(const std::string& crop) {
    const auto count = image_info(current_, "%k", crop);
    return count.empty() ? 0 : std::stoi(count);
}

std::string PagePictures::pixel(int x, int y) {
    return image_info(current_, "%[pixel:p{" + std::to_string(x) + "," + std::to_string(y) + "}]");
}

fs::path PagePictures::remember(const std::string& name) {
    const auto picture = dir_ / (name + ".png");
    command_output("convert '" + current_.string() + "' -crop " + region_ +
                   " +repage -scale 25% '" + picture.string() + "'");
    return picture;
}

bool PagePictures::looks_like(const fs::path& earlier) {
    const auto now = remember("now");
    // The count comes on stderr, hence 2>&1. "0\n" trims to "0"; an error message or empty output
    // does not, so a failed comparison counts as different.
    const auto differing = command_output("compare -metric AE -fuzz 8% '" + earlier.string() +
                                          "' '" + now.string() + "' null: 2>&1");
    return differing.substr(0, differing.find_last_not_of(" \n") + 1) == "0";
}

bool PagePictures::settles_away_from(const fs::path& before, const std::function<bool()>& ready) {
    fs::path previous;
    return wait_until([&] {
        shot();
        // The first round has no previous picture and cannot pass, so at least two shots are
        // taken. This must run before previous.png is overwritten below.
        const bool still =
            !previous.empty() && looks_like(previous) && (before.empty() || !looks_like(before));
        previous = remember("previous");
        return still && ready();
    });
}

bool PagePictures::settles() {
    return settles_away_from({});
}

fs::path PagePictures::keep(const std::string& name) const {
    const auto kept = fs::current_path() / name;
    // A failed copy is ignored and the path returned all the same.
    std::error_code ignored;
    fs::copy_file(current_, kept, fs::copy_options::overwrite_existing, ignored);
    return kept;
}

fs::path PagePictures::keep_now(const std::string& name) {
    shot();
    return keep(name);
}

}  // namespace tavren::desktop

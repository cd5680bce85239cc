#include "features/quick_capture.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <utility>

#include "features/app_state.hpp"
#include "features/appearance.hpp"
#include "shell/manifest.hpp"

namespace tavren {
namespace {

constexpr platform::Size window_size{420, 66};
// Where the window goes when the pointer cannot be read.
constexpr platform::Position fallback_cursor{100, 100};

// How the program recognises itself among running applications (its windows' class).
std::string_view own_identifier() {
    return manifest().identity.identifier;
}

void remember_frontmost_application(App& app) {
    auto frontmost = app.workspace().frontmost_application();
    if (!frontmost || !frontmost->identifier || *frontmost->identifier == own_identifier())
        return;
    auto& focus = app.state().focus;
    // Built before locking so the critical section is a move that cannot throw.
    PreviousApp record{std::move(*frontmost->identifier), frontmost->pid};
    std::lock_guard lock(focus.mutex);
    focus.previous_app = std::move(record);
}

std::optional<PreviousApp> take_previous_app(App& app) {
    auto& focus = app.state().focus;
    std::lock_guard lock(focus.mutex);
    return std::exchange(focus.previous_app, std::nullopt);
}

std::string size_text(platform::Size size) {
    std::ostringstream text;
    text << size.width << " x " << size.height;
    return text.str();
}

// A card that grew near the bottom or right edge of the screen would push its input out of
// sight: the window moves back inside the work area instead (it fits, as sizes are capped).
void keep_inside(platform::Window& window, const platform::Rect& area, platform::Size size) {
    const auto at = window.position();
    if (!at)
        return;
    const platform::Position inside{
        std::clamp(at->x, area.origin.x, area.origin.x + area.size.width - size.width),
        std::clamp(at->y, area.origin.y, area.origin.y + area.size.height - size.height)};
    if (inside != *at)
        (void)window.set_position(inside);
}

platform::Position centred_on(platform::Position cursor) {
    return {std::trunc(cursor.x) - window_size.width / 2,
            std::trunc(cursor.y) - window_size.height / 2};
}

// The card's window: shown (and focused) at once, or made ready hidden for a later show().
Result<platform::Window*> create_card(App& app, platform::Position top_left, bool hidden) {
    auto created = app.shell().create_window({
        .label = std::string(quick_capture_label),
        .route = "quick-capture",
        .title = "",
        .size = window_size,
        .position = top_left,
        .transparent = true,
        .decorated = false,
        .always_on_top = true,
        .resizable = false,
        .focused = true,
        .hidden = hidden,
        // The card as the page draws it: a 6 px margin all round and 16 px corners.
        .outline_without_compositor = platform::RoundedInset{.inset = 6, .radius = 16},
    });
    if (!created) {
        std::cerr << "Failed to create quick capture window: " << created.error() << std::endl;
        return fail(ErrorKind::desktop, created.error());
    }
    paint_kept_theme(app);
    return *created;
}

}  // namespace

void show_quick_capture_window(App& app) {
    remember_frontmost_application(app);

    const platform::Position top_left =
        centred_on(app.workspace().cursor_position().value_or(fallback_cursor));

    if (auto* window = app.shell().window(quick_capture_label)) {
        // Each step is worth trying even when the one before failed.
        (void)window->set_inner_size(window_size);
        (void)window->set_position(top_left);
        (void)window->show();
        (void)window->focus();
        return;
    }
    if (auto created = create_card(app, top_left, /*hidden=*/false))
        (void)(*created)->focus();
}

void prepare_quick_capture_window(App& app) {
    if (app.shell().window(quick_capture_label) == nullptr)
        // The press that shows it puts it at the cursor.
        (void)create_card(app, centred_on(fallback_cursor), /*hidden=*/true);
}

Result<> resize_quick_capture(App& app, double width, double height) {
    // The numbers come from a page: judged before anything converts them.
    const platform::Size size{width, height};
    if (auto checked = platform::check_size(size); !checked)
        return fail(ErrorKind::invalid_argument, checked.error());
    auto* window = app.shell().window(quick_capture_label);
    if (window == nullptr)
        return {};
    const auto area = window->work_area();
    if (area && (size.width > area->size.width || size.height > area->size.height)) {
        return fail(ErrorKind::invalid_argument,
                    "window size " + size_text(size) +
                        " is larger than the work area of its screen (" + size_text(area->size) +
                        ")");
    }
    if (auto resized = window->set_inner_size(size); !resized)
        return fail(ErrorKind::desktop, resized.error());
    if (area)
        keep_inside(*window, *area, size);
    return {};
}

void close_quick_capture(App& app) {
    // Hidden, not destroyed: the next press only has to show it. Asking again (the page also
    // asks when it loses the focus as it hides) leaves the fresh page it now has alone.
    if (auto* window = app.shell().window(quick_capture_label); window && window->shown())
        (void)window->hide();

    auto previous = take_previous_app(app);
    if (!previous || previous->bundle_identifier == own_identifier())
        return;
    // By process id: an application that quit (even if restarted since) is not activated.
    (void)app.workspace().activate(previous->process_identifier);
}

}  // namespace tavren

/*
 * Holds the program's fixed configuration and decides which bridge operations a window may use.
 * The icon list, window labels and operation table are constant arrays, and the_manifest refers to
 * them through spans instead of copying them. Start-up reads the icons, identity, main window and
 * grant from the manifest, and the store code takes its directory name from the same identity. A
 * permission check searches the arrays through the grant's spans each time.
 */
#include "shell/manifest.hpp"

#include <algorithm>
#include <array>

namespace tavren {
namespace {

// build_context puts "/" before each path and loads just the names ending in ".png", so three of
// these five become window icons. They load in this order, which must stay smallest first. The
// count is part of the type: a sixth entry does not compile until it is raised, and removing an
// entry without lowering it leaves an empty name at the end.
constexpr std::array<std::string_view, 5> icon_files{
    "icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
    "icons/icon.icns", "icons/icon.ico",
};

// Both windows receive the whole operation table; the grant has no list per window. "main" must
// stay equal to the label of main_window below, or the main window loses its permissions.
constexpr std::array<std::string_view, 2> granted_windows{"main", "quick-capture"};

// The shell's default set plus window creation and control, window dragging, the whole store,
// the global-shortcut operations and the opener. The positioner's operations are not granted.
constexpr GrantedOperation granted[] = {
    // application information
    {"app", "name"},
    {"app", "version"},
    {"app", "identifier"},
    {"app", "bundle_type"},
    {"app", "shell_version"},
    {"app", "register_listener"},
    {"app", "remove_listener"},
    // events
    {"event", "emit"},
    {"event", "emit_to"},
    {"event", "listen"},
    {"event", "unlisten"},
    // global shortcut
    {"global-shortcut", "register"},
    {"global-shortcut", "unregister"},
    {"global-shortcut", "unregister_all"},
    // images
    {"image", "from_bytes"},
    {"image", "from_path"},
    {"image", "new"},
    {"image", "rgba"},
    {"image", "size"},
    // menus
    {"menu", "new"},
    {"menu", "create_default"},
    {"menu", "append"},
    {"menu", "prepend"},
    {"menu", "insert"},
    {"menu", "remove"},
    {"menu", "remove_at"},
    {"menu", "items"},
    {"menu", "get"},
    {"menu", "popup"},
    {"menu", "set_as_app_menu"},
    {"menu", "set_as_window_menu"},
    {"menu", "set_as_windows_menu_for_app"},
    {"menu", "set_as_help_menu_for_app"},
    {"menu", "is_enabled"},
    {"menu", "set_enabled"},
    {"menu", "text"},
    {"menu", "set_text"},
    {"menu", "is_checked"},
    {"menu", "set_checked"},
    {"menu", "set_accelerator"},
    {"menu", "set_icon"},
    // opener
    {"opener", "open_url"},
    {"opener", "reveal_item_in_dir"},
    // paths
    {"path", "basename"},
    {"path", "dirname"},
    {"path", "extname"},
    {"path", "is_absolute"},
    {"path", "join"},
    {"path", "normalize"},
    {"path", "resolve"},
    {"path", "resolve_directory"},
    // resources
    {"resources", "close"},
    // store
    {"store", "load"},
    {"store", "reload"},
    {"store", "get_store"},
    {"store", "get"},
    {"store", "set"},
    {"store", "has"},
    {"store", "delete"},
    {"store", "keys"},
    {"store", "values"},
    {"store", "entries"},
    {"store", "length"},
    {"store", "clear"},
    {"store", "reset"},
    {"store", "save"},
    // tray
    {"tray", "new"},
    {"tray", "remove_by_id"},
    {"tray", "get_by_id"},
    {"tray", "set_icon"},
    {"tray", "set_icon_as_template"},
    {"tray", "set_menu"},
    {"tray", "set_title"},
    {"tray", "set_tooltip"},
    {"tray", "set_visible"},
    {"tray", "set_show_menu_on_left_click"},
    {"tray", "set_temp_dir_path"},
    // web views
    {"webview", "get_all_webviews"},
    {"webview", "webview_position"},
    {"webview", "webview_size"},
    {"webview", "internal_toggle_devtools"},
    // windows
    {"window", "get_all_windows"},
    {"window", "available_monitors"},
    {"window", "current_monitor"},
    {"window", "primary_monitor"},
    {"window", "monitor_from_point"},
    {"window", "cursor_position"},
    {"window", "scale_factor"},
    {"window", "theme"},
    {"window", "title"},
    {"window", "inner_position"},
    {"window", "outer_position"},
    {"window", "inner_size"},
    {"window", "outer_size"},
    {"window", "is_always_on_top"},
    {"window", "is_closable"},
    {"window", "is_decorated"},
    {"window", "is_enabled"},
    {"window", "is_focused"},
    {"window", "is_fullscreen"},
    {"window", "is_maximizable"},
    {"window", "is_maximized"},
    {"window", "is_minimizable"},
    {"window", "is_minimized"},
    {"window", "is_resizable"},
    {"window", "is_visible"},
    {"window", "create"},
    {"window", "show"},
    {"window", "hide"},
    {"window", "close"},
    {"window", "set_focus"},
    {"window", "toggle_maximize"},
    {"window", "start_dragging"},
};

// The identifier also names the data directory, so changing it makes the program look for its
// stores in a new place and leave the existing ones behind. The spans below point at the arrays
// above, which live as long as the process. Designated initialisers must follow the order in which
// the members are declared.
const Manifest the_manifest{
    .identity =
        {
            .product_name = "Tavren",
            .version = "0.1.0",
            .identifier = "com.tavren.app",
            .description = "Your personal timeline and memory assistant",
        },
    .main_window =
        {
            .label = "main",
            .route = "index.html",
            .title = "Tavren",
            .size = {1200, 800},
            .min_size = platform::Size{800, 600},
            .position = std::nullopt,  // centred
            .transparent = false,
            .decorated = true,
            .always_on_top = false,
            .resizable = true,
            .focused = true,
        },
    .icons = icon_files,
    .grant = {.windows = granted_windows, .operations = granted},
};

}  // namespace

// Matching is exact and case-sensitive, with no wildcards, and an empty list of windows or
// operations allows nothing. For "main", "window" with "start_dragging" is allowed, but "window"
// with "minimize" is not, because the table has no such entry.
bool PermissionGrant::allows(std::string_view window_label, std::string_view service,
                             std::string_view operation) const {
    // An unknown label ends the check here, before the operation table is searched.
    return std::ranges::find(windows, window_label) != windows.end() &&
           std::ranges::any_of(operations, [&](const GrantedOperation& granted_operation) {
               // Both names must match within one entry: "menu" with "set_tooltip" is refused
               // although each name occurs in the table, since "set_tooltip" is listed under
               // "tray".
               return granted_operation.service == service &&
                      granted_operation.operation == operation;
           });
}

// Each call returns the same object, so pointers to it and views of its strings can be kept for
// the whole run.
const Manifest& manifest() {
    return the_manifest;
}

}  // namespace tavren

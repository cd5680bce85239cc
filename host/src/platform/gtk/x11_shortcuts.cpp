// System-wide shortcuts as passive key grabs on the root window.
//
// A grab names exact modifier state, so each shortcut is grabbed four times: with and without
// Caps Lock and Num Lock, which users leave on without meaning them as part of the shortcut.
// Events arrive through a GDK event filter, so they are served by GTK's own main loop.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gtk/x11.hpp"

namespace tavren::platform::gtk {
namespace {

KeySym keysym_for(const std::string& code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return XK_a + (code[3] - 'A');
    }
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
        return XK_0 + (code[5] - '0');
    }
    if (code == "Space")
        return XK_space;
    if (code == "Enter")
        return XK_Return;
    if (code == "Escape")
        return XK_Escape;
    return NoSymbol;
}

// The ModN bit that carries a modifier key in the server's current map (Super and Num Lock
// are not fixed by the protocol), or the conventional bit when the map does not say.
unsigned int modifier_mask(Display* display, KeySym keysym, unsigned int fallback) {
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    XModifierKeymap* map = XGetModifierMapping(display);
    if (keycode == 0 || map == nullptr) {
        if (map != nullptr)
            XFreeModifiermap(map);
        return fallback;
    }
    unsigned int mask = 0;
    for (int mod = 0; mod < 8 && mask == 0; ++mod) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            if (map->modifiermap[mod * map->max_keypermod + i] == keycode) {
                mask = 1u << mod;
                break;
            }
        }
    }
    XFreeModifiermap(map);
    return mask != 0 ? mask : fallback;
}

// As a user reads it in a message: "Super+Alt+N".
std::string describe(const Shortcut& shortcut) {
    std::string text;
    if (shortcut.modifiers.command)
        text += "Super+";
    if (shortcut.modifiers.control)
        text += "Ctrl+";
    if (shortcut.modifiers.option)
        text += "Alt+";
    if (shortcut.modifiers.shift)
        text += "Shift+";
    std::string_view key = shortcut.key;
    if (key.starts_with("Key")) {
        key.remove_prefix(3);
    } else if (key.starts_with("Digit")) {
        key.remove_prefix(5);
    }
    return text.append(key);
}

class X11GlobalShortcuts final : public GlobalShortcuts {
  public:
    X11GlobalShortcuts() { gdk_window_add_filter(nullptr, &X11GlobalShortcuts::filter, this); }
    ~X11GlobalShortcuts() override {
        gdk_window_remove_filter(nullptr, &X11GlobalShortcuts::filter, this);
        (void)unregister_all();
    }
    X11GlobalShortcuts(const X11GlobalShortcuts&) = delete;
    X11GlobalShortcuts& operator=(const X11GlobalShortcuts&) = delete;

    Result unregister_all() override {
        if (!grabs_.empty()) {
            GdkDisplay* gdk_display = gdk_display_get_default();
            Display* display = gdk_x11_display_get_xdisplay(gdk_display);
            gdk_x11_display_error_trap_push(gdk_display);
            for (const auto& grab : grabs_)
                ungrab(display, grab);
            gdk_x11_display_error_trap_pop_ignored(gdk_display);
        }
        grabs_.clear();
        return {};
    }

    Result register_shortcut(const Shortcut& shortcut, ShortcutHandler handler) override {
        GdkDisplay* gdk_display = gdk_display_get_default();
        if (gdk_display == nullptr || !GDK_IS_X11_DISPLAY(gdk_display)) {
            return std::unexpected("global shortcuts need an X11 display");
        }
        Display* display = gdk_x11_display_get_xdisplay(gdk_display);

        const KeySym keysym = keysym_for(shortcut.key);
        const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
        if (keycode == 0) {
            return std::unexpected("the keyboard has no key for " + shortcut.key);
        }

        Grab grab{.shortcut = shortcut,
                  .handler = std::move(handler),
                  .keycode = keycode,
                  .modifiers = modifiers_of(display, shortcut.modifiers),
                  .num_lock = modifier_mask(display, XK_Num_Lock, Mod2Mask),
                  .root = DefaultRootWindow(display)};

        // The error trap syncs with the server, so a grab that another client already holds
        // comes back here as BadAccess instead of surfacing later as a stray error.
        gdk_x11_display_error_trap_push(gdk_display);
        for (unsigned int locks : lock_variants(grab.num_lock)) {
            XGrabKey(display, grab.keycode, grab.modifiers | locks, grab.root, False, GrabModeAsync,
                     GrabModeAsync);
        }
        const int error = gdk_x11_display_error_trap_pop(gdk_display);
        if (error != 0) {
            gdk_x11_display_error_trap_push(gdk_display);
            ungrab(display, grab);
            gdk_x11_display_error_trap_pop_ignored(gdk_display);
            if (error == BadAccess) {
                return std::unexpected(describe(shortcut) + " is already taken by another program");
            }
            return std::unexpected("the X server refused to grab " + describe(shortcut) +
                                   " (error " + std::to_string(error) + ")");
        }
        grabs_.push_back(std::move(grab));
        return {};
    }

  private:
    struct Grab {
        Shortcut shortcut;
        ShortcutHandler handler;
        KeyCode keycode = 0;
        unsigned int modifiers = 0;
        unsigned int num_lock = 0;
        ::Window root = 0;
        bool down = false;
        Time last_press = 0;
    };

    // Longer than any auto-repeat interval, shorter than a deliberate second press.
    static constexpr Time repeat_window_ms = 1000;

    static std::array<unsigned int, 4> lock_variants(unsigned int num_lock) {
        return {0u, LockMask, num_lock, LockMask | num_lock};
    }

    static unsigned int modifiers_of(Display* display, const Modifiers& modifiers) {
        unsigned int mask = 0;
        if (modifiers.command)
            mask |= modifier_mask(display, XK_Super_L, Mod4Mask);
        if (modifiers.control)
            mask |= ControlMask;
        if (modifiers.option)
            mask |= modifier_mask(display, XK_Alt_L, Mod1Mask);
        if (modifiers.shift)
            mask |= ShiftMask;
        return mask;
    }

    static void ungrab(Display* display, const Grab& grab) {
        for (unsigned int locks : lock_variants(grab.num_lock)) {
            XUngrabKey(display, grab.keycode, grab.modifiers | locks, grab.root);
        }
    }

    static GdkFilterReturn filter(GdkXEvent* native, GdkEvent*, gpointer data) {
        auto* self = static_cast<X11GlobalShortcuts*>(data);
        auto* event = static_cast<XEvent*>(native);
        if (event->type == KeyPress || event->type == KeyRelease)
            return self->dispatch(event->xkey) ? GDK_FILTER_REMOVE : GDK_FILTER_CONTINUE;
        if (auto change = focus_change(*event))
            return self->hide_own_grab(*change) ? GDK_FILTER_REMOVE : GDK_FILTER_CONTINUE;
        return GDK_FILTER_CONTINUE;
    }

    // A focus event of one of the program's windows, core or XInput 2 (GDK uses the latter
    // where it can); `mode` points into the event, so the event can be rewritten in place.
    struct FocusChange {
        ::Window window;
        bool in;
        int* mode;
    };

    static std::optional<FocusChange> focus_change(XEvent& event) {
        if (event.type == FocusIn || event.type == FocusOut)
            return FocusChange{event.xfocus.window, event.type == FocusIn, &event.xfocus.mode};
        if (event.type == GenericEvent && event.xcookie.data != nullptr &&
            (event.xcookie.evtype == XI_FocusIn || event.xcookie.evtype == XI_FocusOut) &&
            event.xcookie.extension == xinput_opcode(event.xcookie.display)) {
            auto* focus = static_cast<XIEnterEvent*>(event.xcookie.data);
            return FocusChange{focus->event, event.xcookie.evtype == XI_FocusIn, &focus->mode};
        }
        return std::nullopt;
    }

    static int xinput_opcode(Display* display) {
        static const int opcode = [display] {
            int major = 0, event = 0, error = 0;
            return XQueryExtension(display, "XInputExtension", &major, &event, &error) ? major : -1;
        }();
        return opcode;
    }

    // While a shortcut's key is held the keyboard is grabbed, and the X server tells the
    // focused window it lost the focus (mode NotifyGrab) and got it back at the release
    // (NotifyUngrab). For the quick-capture window that is a loss of focus it answers by
    // closing, so a second press would close the window it should move. The pair is hidden
    // when the grab is this program's own shortcut; a focus that really moves elsewhere while
    // the key is held is still reported, as an ordinary loss of focus.
    bool hide_own_grab(const FocusChange& change) {
        constexpr int normal = 0, grab = 1, ungrab = 2, while_grabbed = 3;
        static_assert(normal == NotifyNormal && grab == NotifyGrab && ungrab == NotifyUngrab &&
                      while_grabbed == NotifyWhileGrabbed && grab == XINotifyGrab &&
                      ungrab == XINotifyUngrab && while_grabbed == XINotifyWhileGrabbed);
        auto hidden = std::ranges::find(hidden_focus_, change.window);
        if (!change.in && *change.mode == grab) {
            auto press = queued_own_press();
            if (!press)
                return false;
            if (press != hidden_for_press_)
                hidden_focus_.clear();
            hidden_for_press_ = press;
            hidden_focus_.push_back(change.window);
            return true;
        }
        if (hidden == hidden_focus_.end())
            return false;
        if (change.in && *change.mode == ungrab) {
            hidden_focus_.erase(hidden);
            return true;
        }
        if (!change.in && *change.mode == while_grabbed) {
            *change.mode = normal;
            hidden_focus_.erase(hidden);
        }
        return false;
    }

    // The time of a press of a registered shortcut waiting in the event queue, if any. The
    // grab's focus events come just before the press itself, which on a busy connection may
    // not have been read yet: one round trip brings in everything the server sent before it.
    std::optional<Time> queued_own_press() {
        Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
        if (auto found = find_queued_own_press(display))
            return found;
        XSync(display, False);
        return find_queued_own_press(display);
    }

    std::optional<Time> find_queued_own_press(Display* display) const {
        struct Search {
            const X11GlobalShortcuts* self;
            std::optional<Time> found;
        } search{this, std::nullopt};
        XEvent unused;
        // The predicate never matches, so nothing leaves the queue: it only looks.
        XCheckIfEvent(
            display, &unused,
            [](Display*, XEvent* event, XPointer arg) -> Bool {
                auto& search = *reinterpret_cast<Search*>(arg);
                if (!search.found && event->type == KeyPress && search.self->is_own(event->xkey))
                    search.found = event->xkey.time;
                return False;
            },
            reinterpret_cast<XPointer>(&search));
        return search.found;
    }

    bool is_own(const XKeyEvent& key) const {
        return std::ranges::any_of(grabs_, [&](const Grab& grab) {
            return key.window == grab.root && key.keycode == grab.keycode &&
                   pressed_modifiers(key, grab) == grab.modifiers;
        });
    }

    // The modifiers held with the key, leaving out Caps Lock and Num Lock.
    static unsigned int pressed_modifiers(const XKeyEvent& key, const Grab& grab) {
        const unsigned int relevant =
            ShiftMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask;
        return key.state & relevant & ~grab.num_lock;
    }

    bool dispatch(const XKeyEvent& key) {
        for (auto& grab : grabs_) {
            if (key.window != grab.root || key.keycode != grab.keycode)
                continue;
            ShortcutEvent event{.time = static_cast<std::uint32_t>(key.time)};
            if (key.type == KeyPress) {
                if (pressed_modifiers(key, grab) != grab.modifiers)
                    continue;
                // Holding the key sends a stream of presses (auto-repeat, no releases between
                // them): one hold is one event. A press long after the last one is a new hold
                // even if its release never arrived.
                const bool repeat = grab.down && key.time - grab.last_press < repeat_window_ms;
                grab.down = true;
                grab.last_press = key.time;
                if (repeat)
                    return true;
                event.state = ShortcutState::pressed;
            } else {
                // Matched by key alone: the modifiers may have been let go first, and while the
                // grab is active their releases come here too.
                if (!std::exchange(grab.down, false))
                    continue;
                event.state = ShortcutState::released;
            }
            // A copy: the handler may re-register shortcuts, which replaces `grabs_`.
            ShortcutHandler handler = grab.handler;
            const Shortcut shortcut = grab.shortcut;
            handler(shortcut, event);
            return true;
        }
        return false;
    }

    std::vector<Grab> grabs_;
    // Windows whose NotifyGrab loss of focus was hidden, and the press it came with.
    std::vector<::Window> hidden_focus_;
    std::optional<Time> hidden_for_press_;
};

}  // namespace

std::unique_ptr<GlobalShortcuts> create_x11_global_shortcuts() {
    return std::make_unique<X11GlobalShortcuts>();
}

}  // namespace tavren::platform::gtk

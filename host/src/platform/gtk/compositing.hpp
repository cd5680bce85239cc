// Whether web views composite their page's layers with GL. Where GL is rendered in software
// (Mesa's llvmpipe on a machine without a usable GPU: many VMs, older laptops, headless
// displays) compositing costs far more than it saves: every frame takes a detour through an
// emulated GPU, and the buffers for it stay in memory. There the views paint directly instead.
#pragma once

#include <gdk/gdk.h>

#include <optional>
#include <string>

namespace tavren::platform::gtk {

enum class Compositing { on, off };

// What TAVREN_COMPOSITING asks for: "on" or "off"; nullopt for "auto", for no value and for a
// value it does not know (then `unknown` holds the value, for a warning).
struct CompositingRequest {
    std::optional<Compositing> forced;
    std::optional<std::string> unknown;
};
CompositingRequest read_compositing_request(const char* value);

// True when the display's GL (through EGL) is Mesa's software renderer, or when no GPU can
// render at all; false on a GPU, and when the display cannot tell.
bool gl_renders_in_software(GdkDisplay* display);

// The choice for this run: the environment's override, else off where GL is rendered in
// software and on elsewhere. An unknown override is reported once on standard error.
Compositing choose_compositing(GdkDisplay* display);

}  // namespace tavren::platform::gtk

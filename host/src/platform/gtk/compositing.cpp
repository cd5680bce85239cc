#include "platform/gtk/compositing.hpp"

#include <epoxy/egl.h>
#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace tavren::platform::gtk {
namespace {

// Mesa reads these as booleans: anything but an empty text, "0" or "false" turns them on.
bool mesa_flag(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        return false;
    const std::string_view text(value);
    return !text.empty() && text != "0" && text != "false";
}

bool software_forced_by_environment() {
    if (mesa_flag("LIBGL_ALWAYS_SOFTWARE"))
        return true;
    const char* driver = std::getenv("GALLIUM_DRIVER");
    return driver != nullptr &&
           (std::strcmp(driver, "llvmpipe") == 0 || std::strcmp(driver, "softpipe") == 0);
}

// A GPU driver needs a device node: DRM's render or card nodes, or NVIDIA's own.
bool has_gpu_device() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card"))
            return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", ignored);
}

EGLDisplay egl_display_of(GdkDisplay* display) {
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base"))
        return EGL_NO_DISPLAY;
    if (GDK_IS_X11_DISPLAY(display)) {
        return eglGetPlatformDisplayEXT(EGL_PLATFORM_X11_KHR, gdk_x11_display_get_xdisplay(display),
                                        nullptr);
    }
    if (GDK_IS_WAYLAND_DISPLAY(display)) {
        return eglGetPlatformDisplayEXT(EGL_PLATFORM_WAYLAND_KHR,
                                        gdk_wayland_display_get_wl_display(display), nullptr);
    }
    return EGL_NO_DISPLAY;
}

// Mesa marks its software device with an extension of its own; the display's device is the
// one that renders for windows on it (Xvfb, for one, gets the software device on any machine).
bool display_device_is_software(EGLDisplay egl) {
    if (!epoxy_has_egl_extension(egl, "EGL_EXT_device_query") &&
        !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_device_query"))
        return false;
    EGLAttrib device = 0;
    if (!eglQueryDisplayAttribEXT(egl, EGL_DEVICE_EXT, &device) || device == 0)
        return false;
    const char* extensions =
        eglQueryDeviceStringEXT(reinterpret_cast<EGLDeviceEXT>(device), EGL_EXTENSIONS);
    return extensions != nullptr && std::strstr(extensions, "EGL_MESA_device_software") != nullptr;
}

}  // namespace

CompositingRequest read_compositing_request(const char* value) {
    if (value == nullptr)
        return {};
    const std::string_view text(value);
    if (text == "on")
        return {.forced = Compositing::on};
    if (text == "off")
        return {.forced = Compositing::off};
    if (text.empty() || text == "auto")
        return {};
    return {.unknown = std::string(text)};
}

bool gl_renders_in_software(GdkDisplay* display) {
    if (software_forced_by_environment() || !has_gpu_device())
        return true;
    // The display stays initialised: the web views' own GL use, on a GPU, takes it from here.
    const EGLDisplay egl = egl_display_of(display);
    if (egl == EGL_NO_DISPLAY || !eglInitialize(egl, nullptr, nullptr))
        return false;
    return display_device_is_software(egl);
}

Compositing choose_compositing(GdkDisplay* display) {
    const auto request = read_compositing_request(std::getenv("TAVREN_COMPOSITING"));
    if (request.forced)
        return *request.forced;
    if (request.unknown) {
        std::cerr << "TAVREN_COMPOSITING: unknown value \"" << *request.unknown
                  << "\" (auto, on or off); choosing for this machine" << std::endl;
    }
    return gl_renders_in_software(display) ? Compositing::off : Compositing::on;
}

}  // namespace tavren::platform::gtk

// Owning handles for GLib objects and a typed signal connection, so the backend never calls
// g_object_unref or g_free by hand.
#pragma once

#include <glib-object.h>

#include <memory>
#include <string>
#include <utility>

namespace tavren::platform::gtk {

// Owns one reference to a GObject.
template <class T>
class GObjectPtr {
  public:
    GObjectPtr() = default;
    // Takes over a reference the caller owns (a "transfer full" result).
    static GObjectPtr adopt(T* object) { return GObjectPtr(object); }
    // Adds a reference of its own (a "transfer none" result).
    static GObjectPtr share(T* object) {
        return GObjectPtr(object ? static_cast<T*>(g_object_ref(object)) : nullptr);
    }
    GObjectPtr(GObjectPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GObjectPtr& operator=(GObjectPtr&& other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    GObjectPtr(const GObjectPtr&) = delete;
    GObjectPtr& operator=(const GObjectPtr&) = delete;
    ~GObjectPtr() {
        if (object_)
            g_object_unref(object_);
    }
    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    explicit GObjectPtr(T* object) : object_(object) {}
    T* object_ = nullptr;
};

// Releases with the given function: std::unique_ptr<T, FreeWith<release>>.
template <auto release>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

// A string GLib allocated.
using GCharPtr = std::unique_ptr<char, FreeWith<g_free>>;
using GUriPtr = std::unique_ptr<GUri, FreeWith<g_uri_unref>>;
using GBytesPtr = std::unique_ptr<GBytes, FreeWith<g_bytes_unref>>;
using GErrorPtr = std::unique_ptr<GError, FreeWith<g_error_free>>;

// Collects a GError from a call that reports one: `call(..., error.out())`.
class GErrorHolder {
  public:
    GErrorHolder() = default;
    GErrorHolder(const GErrorHolder&) = delete;
    GErrorHolder& operator=(const GErrorHolder&) = delete;
    ~GErrorHolder() {
        if (error_)
            g_error_free(error_);
    }
    GError** out() { return &error_; }
    explicit operator bool() const { return error_ != nullptr; }
    std::string message() const { return error_ ? error_->message : "unknown error"; }

  private:
    GError* error_ = nullptr;
};

// Connects a plain function (often a captureless lambda, converted with unary +) whose
// parameter types the compiler sees, instead of a cast to GCallback at every call site.
template <class Return, class... Args>
gulong connect(gpointer instance, const char* signal, Return (*handler)(Args...), gpointer data) {
    return g_signal_connect(instance, signal, reinterpret_cast<GCallback>(handler), data);
}

}  // namespace tavren::platform::gtk

// The one result type of the shell and the features: a value, or an error with its kind and a
// message written for the person who reads it (a page, standard error, a log).
#pragma once

#include <expected>
#include <string>
#include <utility>

#include "platform/platform.hpp"

namespace tavren {

enum class ErrorKind {
    invalid_argument,  // a value from a caller does not fit (a command argument, a shortcut text)
    storage,           // a file of the application data cannot be found, read or written
    desktop,           // the desktop refused or failed (a window, a shortcut, the link opener)
    embedded_data,     // the program's own embedded data is missing or damaged
    start_up,          // the process cannot get what start-up needs (a thread)
};

struct Error {
    ErrorKind kind;
    std::string message;
    bool operator==(const Error&) const = default;
};

template <class T = void>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> fail(ErrorKind kind, std::string message) {
    return std::unexpected(Error{kind, std::move(message)});
}

// A failure the desktop backend reported, as one of ours.
inline Result<> from_desktop(const platform::Result& result) {
    if (!result)
        return fail(ErrorKind::desktop, result.error());
    return {};
}

// The other way, where the shell hands a result back to the backend.
inline platform::Result to_platform(const Result<>& result) {
    if (!result)
        return std::unexpected(result.error().message);
    return {};
}

}  // namespace tavren

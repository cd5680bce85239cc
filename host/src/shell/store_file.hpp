// The file beneath a key-value store: found through symbolic links, read with the reason when
// it cannot be, replaced atomically, and cleared of the debris a killed save leaves behind.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shell/result.hpp"

namespace tavren {

// The file a store named `file` really lives in: `file` itself, or the end of the chain of
// symbolic links it starts (a dangling link ends at the file it names). Fails for a chain
// that loops or is too long to follow.
Result<std::filesystem::path> store_target(const std::filesystem::path& file);

// The file's contents; nullopt when it does not exist. Fails with the reason when it exists
// but cannot be read (a directory, no permission, ...).
Result<std::optional<std::string>> read_store_file(const std::filesystem::path& file);

// Replaces the file with `text` through a temporary file beside it and a rename, so a crash
// mid-save leaves the old contents or the new, never a torn file. Creates the directory first.
Result<> replace_store_file(const std::filesystem::path& file, std::string_view text);

// Removes the temporary files that saves of `file` killed before their rename left behind.
void remove_stale_temporaries(const std::filesystem::path& file);

// Where an unreadable `file`, found so at `found`, is kept: "<file>.<UTC time>.unreadable"
// (e.g. "settings.json.20261218T231044Z.unreadable"), or, while that name is taken, the same
// with "-2", "-3", ... after the time, so no copy ever replaces an earlier one.
std::filesystem::path unreadable_copy(const std::filesystem::path& file,
                                      std::chrono::system_clock::time_point found);

// Moves the file aside to its unreadable copy without replacing anything there, and says
// where it went; a file already gone is not an error (nothing is kept then).
Result<std::optional<std::filesystem::path>> keep_aside(
    const std::filesystem::path& file, std::chrono::system_clock::time_point found);

}  // namespace tavren

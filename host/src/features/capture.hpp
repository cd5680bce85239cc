// capture_memory: a captured thought is the user's own words, so besides its line on standard
// output it is kept in captures.jsonl in the application data directory, on the disk before
// the page is told it was saved.
#pragma once

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "shell/kv_store.hpp"

namespace tavren {

// Writes "Capturing memory: " + content + "\n" as one write and flushes it, so a reader of the
// stream sees whole lines at once. The content is written exactly as given.
void capture_memory(std::string_view content, std::ostream& out = std::cout);

// One capture as its line of captures.jsonl: {"text": ..., "captured_at": ISO 8601 UTC with
// milliseconds} and a line feed. Text that is not valid UTF-8 is kept with U+FFFD in place of
// the broken bytes, so every line stays readable JSON.
std::string capture_record(std::string_view text, std::chrono::system_clock::time_point at);

// The run's captures file (part of the program's state). Each append is one write to a file opened
// for appending (created with mode 0600: the thoughts are private), flushed to the disk with fsync.
class CaptureLog {
  public:
    explicit CaptureLog(KvStores::DirResolver resolve_dir = app_data_dir);

    // Fails with the reason when the capture could not be kept on the disk.
    Result<> append(std::string_view text, std::chrono::system_clock::time_point at) const;

  private:
    KvStores::DirResolver resolve_dir_;
};

inline constexpr std::string_view captures_file_name = "captures.jsonl";

}  // namespace tavren

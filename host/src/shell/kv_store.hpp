// JSON key-value stores in the application data directory, one file per store.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "shell/result.hpp"

namespace tavren {

// $XDG_DATA_HOME/com.tavren.app, or ~/.local/share/com.tavren.app when XDG_DATA_HOME is unset,
// empty or relative (the XDG rule). Fails only when no home directory can be found.
Result<std::filesystem::path> app_data_dir();

// The values a store file holds: a JSON object. Fails with the reason for anything else (not
// JSON, another kind of value, nested deeper than a store ever needs).
Result<nlohmann::json> parse_store(std::string_view text);

class KvStore {
  public:
    // Loads the file, after clearing away the temporary files of saves that were killed. A
    // missing file opens as an empty store. One that exists but cannot be read or parsed opens
    // as an empty store too, because a damaged settings file must never keep the program from
    // starting; `unreadable()` then says why, and the next save keeps the file aside first.
    explicit KvStore(std::filesystem::path file);

    std::optional<nlohmann::json> get(std::string_view key) const;
    void set(const std::string& key, nlohmann::json value);
    void erase(std::string_view key);

    // Writes the whole store now, through symbolic links to the file they name. The file is
    // replaced atomically (temporary file beside it, then rename), so a crash mid-save leaves
    // either the old or the new contents, never a truncated file. A file that could not be
    // loaded is first moved to a copy of its own ("<file>.<UTC time>.unreadable", never over
    // an earlier copy), so no save loses what the store could not read. On failure the
    // in-memory values stay as they are.
    Result<> save();

    const std::filesystem::path& file() const { return file_; }
    // Why the existing file could not be loaded; nullopt when it loaded, did not exist, or has
    // since been kept aside by a save.
    const std::optional<std::string>& unreadable() const { return unreadable_; }
    // Where the next save keeps the unreadable file; once a save has kept it, where it went.
    std::filesystem::path unreadable_copy() const;

  private:
    std::filesystem::path target() const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    std::optional<std::string> unreadable_;
    // When the file was found unreadable: the time its copy is named after.
    std::chrono::system_clock::time_point found_unreadable_{};
    std::optional<std::filesystem::path> kept_as_;
};

// Every open of the same name yields the same in-memory store for as long as the registry
// lives; the program keeps one registry in its state for the whole run.
class KvStores {
  public:
    using DirResolver = std::function<Result<std::filesystem::path>()>;

    explicit KvStores(DirResolver resolve_dir = app_data_dir);

    Result<std::shared_ptr<KvStore>> open(std::string_view name);

  private:
    DirResolver resolve_dir_;
    std::map<std::string, std::shared_ptr<KvStore>, std::less<>> stores_;
};

}  // namespace tavren

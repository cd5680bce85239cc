// JSON key-value stores in the application data directory, one file per store.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "plugin.hpp"

namespace tavren {

// $XDG_DATA_HOME/com.tavren.app, or ~/.local/share/com.tavren.app when XDG_DATA_HOME is unset,
// empty or relative (the XDG rule). Fails only when no home directory can be found.
std::expected<std::filesystem::path, std::string> app_data_dir();

class KvStore {
  public:
    // Loads the file; a missing, unreadable or unparsable file (or one whose top level is not
    // an object) opens as an empty store, because a damaged settings file must never keep the
    // program from starting.
    explicit KvStore(std::filesystem::path file);

    std::optional<nlohmann::json> get(std::string_view key) const;
    void set(const std::string& key, nlohmann::json value);

    // Writes the whole store now. The file is replaced atomically (temporary file beside it,
    // then rename), so a crash mid-save leaves either the old or the new contents, never a
    // truncated file. On failure the in-memory values stay as they are.
    platform::Result save() const;

    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

// Every open of the same name yields the same in-memory store for as long as the registry
// lives; the store plug-in keeps one registry, as managed state, for the whole run.
class KvStores {
  public:
    using DirResolver = std::function<std::expected<std::filesystem::path, std::string>()>;

    explicit KvStores(DirResolver resolve_dir = app_data_dir);

    std::expected<std::shared_ptr<KvStore>, std::string> open(std::string_view name);

  private:
    DirResolver resolve_dir_;
    std::map<std::string, std::shared_ptr<KvStore>, std::less<>> stores_;
};

// The store plug-in (third in installation order): registers the run's `KvStores`.
Plugin store_plugin();

}  // namespace tavren

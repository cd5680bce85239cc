/*
 * Finds the data directory, parses store files and keeps each store's values in memory. A KvStore
 * reads its file once, in the constructor; get, set and erase then work on memory until save
 * writes the whole object back. A failed load is recorded in unreadable_ instead of being
 * returned, and that record makes the next save keep the old file aside first. KvStores holds the
 * opened stores by name, so that callers share one set of values.
 */
#include "shell/kv_store.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "shell/manifest.hpp"
#include "shell/store_file.hpp"

namespace tavren {
namespace {

// Deeper values would only come from a damaged or hostile file, and writing them out again
// recurses once per level.
constexpr int max_nesting = 64;

// How deep arrays and objects nest in JSON text, not counting brackets inside strings.
int nesting_depth(std::string_view text) {
    // "[[1],{}]" gives 2, because the maximum is taken as each bracket opens. Surplus closing
    // brackets can take the depth below zero, but the parser refuses such text anyway.
    int depth = 0, deepest = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Result<std::filesystem::path> app_data_dir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / manifest().identity.identifier;

    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        // A missing or empty HOME falls back to the user database. The entry belongs to the C
        // library, so its directory is copied into the returned path before this function ends.
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0') {
        return fail(ErrorKind::storage,
                    "cannot determine the application data directory: no home directory");
    }
    return std::filesystem::path(home) / ".local" / "share" / manifest().identity.identifier;
}

Result<nlohmann::json> parse_store(std::string_view text) {
    // Measured before parsing, so text that is too deep never becomes a value: 64 levels pass, 65
    // fail.
    if (nesting_depth(text) > max_nesting)
        return fail(ErrorKind::storage,
                    "its values nest more than " + std::to_string(max_nesting) + " levels deep");
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // "[json.exception.parse_error.101] parse error at line 1, ...", or a number too large
        // (out_of_range.406): the tag helps nobody.
        std::string_view why = error.what();
        // The cut drops everything up to and including "] ". The view points into the exception's
        // own text, so it must be copied into the message before the handler ends.
        if (const auto tag_end = why.find("] "); why.starts_with("[") && tag_end != why.npos)
            why.remove_prefix(tag_end + 2);
        return fail(ErrorKind::storage, "not valid JSON: " + std::string(why));
    }
    // Texts such as "[1]" or "3" are valid JSON but have no keys to look up.
    if (!parsed.is_object())
        return fail(ErrorKind::storage, "not a JSON object");
    return parsed;
}

// The time is taken on every load but matters only when unreadable_ is set. Each early return
// leaves values_ as the empty object it starts as.
KvStore::KvStore(std::filesystem::path file)
    : file_(std::move(file)), found_unreadable_(std::chrono::system_clock::now()) {
    auto target = store_target(file_);
    if (!target) {
        unreadable_ = target.error().message;
        return;
    }
    remove_stale_temporaries(*target);
    if (*target != file_)
        remove_stale_temporaries(file_);  // left by saves that replaced the link itself
    auto text = read_store_file(*target);
    if (!text) {
        unreadable_ = text.error().message;
        return;
    }
    // Two layers: an error means the read failed, an empty optional that there is no file. The
    // second leaves unreadable_ unset, so save has nothing to keep aside.
    const std::optional<std::string>& contents = *text;
    if (!contents)
        return;
    auto values = parse_store(*contents);
    if (!values) {
        unreadable_ = values.error().message;
        return;
    }
    values_ = std::move(*values);
}

std::filesystem::path KvStore::target() const {
    // A chain of links that cannot be followed has no target to write through to: the link
    // itself is what gets kept aside and replaced.
    return store_target(file_).value_or(file_);
}

std::filesystem::path KvStore::unreadable_copy() const {
    // Built from the same path and time that save passes to keep_aside. The namespace prefix is
    // needed because this method's name hides the free function.
    return kept_as_.value_or(tavren::unreadable_copy(target(), found_unreadable_));
}

std::optional<nlohmann::json> KvStore::get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    // The caller gets a copy; changing it does not change the store.
    return *found;
}

void KvStore::set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
}

void KvStore::erase(std::string_view key) {
    values_.erase(std::string(key));
}

Result<> KvStore::save() {
    const auto file = target();
    // Keeping aside must come before the replacement, which would otherwise overwrite the only
    // copy. If it fails, nothing is written and unreadable_ stays set, so the next save tries
    // again.
    if (unreadable_) {
        auto kept = keep_aside(file, found_unreadable_);
        if (!kept)
            return fail(ErrorKind::storage,
                        "cannot save " + file_.string() + ": " + kept.error().message);
        kept_as_ = *kept;
        // Later saves write directly, while kept_as_ goes on telling where the old file went.
        unreadable_.reset();
    }
    // The replace handler turns invalid UTF-8 into U+FFFD; the default handler would throw out of
    // save.
    return replace_store_file(
        file, values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

KvStores::KvStores(DirResolver resolve_dir) : resolve_dir_(std::move(resolve_dir)) {}

Result<std::shared_ptr<KvStore>> KvStores::open(std::string_view name) {
    if (auto found = stores_.find(name); found != stores_.end())
        return found->second;
    // A failure here is not remembered, so the next open of the name asks for the directory again.
    auto dir = resolve_dir_();
    if (!dir)
        return std::unexpected(dir.error());
    auto store = std::make_shared<KvStore>(*dir / name);
    stores_.emplace(std::string(name), store);
    return store;
}

}  // namespace tavren

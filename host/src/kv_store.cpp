/*
 * Keeps JSON objects in memory and writes each one whole to its own file. KvStores::open resolves
 * the directory, builds a KvStore that reads its file once, and shares that instance with later
 * callers of the same name. get and set touch memory only; a change reaches the disk when save
 * runs, through TempFile, write_all and a rename. Nothing here locks, so threads sharing a store
 * must take turns.
 */
#include "kv_store.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "manifest.hpp"

namespace tavren {
namespace {

std::string errno_text(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// Owns a temporary file being written: closes it, and removes it unless it was renamed into
// place, so a failed save leaves no debris beside the store.
class TempFile {
  public:
    TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        close_fd();
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Safe to call twice: fd_ becomes -1 even when close reports an error, so the destructor does
    // not close a number that may since belong to another file.
    int close_fd() {
        int rc = 0;
        if (fd_ >= 0)
            rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void keep() { path_.clear(); }

  private:
    int fd_;
    std::string path_;
};

// write may accept fewer bytes than asked: if 4096 of 10000 go out, the next round sends the
// remaining 5904. An interrupted call is simply repeated; on any other error errno is left for the
// caller to report.
bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void sync_directory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::expected<std::filesystem::path, std::string> app_data_dir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / manifest().identity.identifier;

    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        // The user database is asked only when HOME is unset or empty.
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0') {
        return std::unexpected(
            "cannot determine the application data directory: no home "
            "directory");
    }
    return std::filesystem::path(home) / ".local" / "share" / manifest().identity.identifier;
}

KvStore::KvStore(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value, which is not an object, so
    // values_ stays the empty object that get and set rely on.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object())
        values_ = std::move(parsed);
}

std::optional<nlohmann::json> KvStore::get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    // A key stored as JSON null comes back as an optional holding null, distinct from the nullopt
    // of an absent key.
    return *found;
}

void KvStore::set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
}

platform::Result KvStore::save() const {
    const std::filesystem::path dir = file_.parent_path();
    const std::string failed = "cannot save " + file_.string() + ": ";

    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        return std::unexpected(failed + "cannot create " + dir.string() + ": " + error.message());
    }

    // The temporary file sits in the same directory so the rename cannot cross file systems.
    std::string temp_path = (dir / ("." + file_.filename().string() + ".XXXXXX")).string();
    // mkostemp replaces the X's in temp_path with the name it chose, so TempFile can take the path
    // only after this call.
    int fd = ::mkostemp(temp_path.data(), O_CLOEXEC);
    if (fd < 0)
        return std::unexpected(failed + errno_text(errno));
    TempFile temp(fd, temp_path);

    // Text that is not valid UTF-8 is written with replacement characters, where the default
    // handler would throw.
    const std::string text =
        values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The order matters: the data is flushed and the file closed before the rename, so the store's
    // name never points to contents that failed to reach the disk. The first failing step skips
    // the rest, and its errno is read before TempFile's destructor can overwrite it.
    if (!write_all(temp.fd(), text) || ::fsync(temp.fd()) != 0 || temp.close_fd() != 0 ||
        ::rename(temp.path().c_str(), file_.c_str()) != 0) {
        return std::unexpected(failed + errno_text(errno));
    }
    // The temporary name no longer exists after the rename, so the destructor must not unlink it.
    temp.keep();
    sync_directory(dir);
    return {};
}

KvStores::KvStores(DirResolver resolve_dir) : resolve_dir_(std::move(resolve_dir)) {}

std::expected<std::shared_ptr<KvStore>, std::string> KvStores::open(std::string_view name) {
    if (auto found = stores_.find(name); found != stores_.end())
        return found->second;
    // A failure to resolve is returned but not remembered, so a later open of the same name tries
    // again.
    auto dir = resolve_dir_();
    if (!dir)
        return std::unexpected(dir.error());
    auto store = std::make_shared<KvStore>(*dir / name);
    stores_.emplace(std::string(name), store);
    return store;
}

Plugin store_plugin() {
    return Plugin{.name = "store", .install = [](App& app) { app.manage<KvStores>(); }};
}

}  // namespace tavren

/*
 * Resolves, reads, replaces and sets aside the single file behind a store, using direct system
 * calls for the steps that need them. A save writes a temporary file beside the target, flushes
 * it, renames it over the target and then flushes the directory; the prefix and suffix that name
 * the temporary file are also what the later clean-up recognises it by. Most failures take their
 * text from errno, so it has to be read before another call can change it. No state is kept
 * between calls.
 */
#include "shell/store_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace tavren {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up (Linux's MAXSYMLINKS).
constexpr int max_link_hops = 40;

std::string errno_text(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// The pattern mkostemp fills in: ".<name>.XXXXXX".
std::string temporary_prefix(const fs::path& file) {
    return "." + file.filename().string() + ".";
}
// mkostemp requires its template to end in exactly six X's. is_temporary_of takes the length of
// the random part from here.
constexpr std::string_view temporary_suffix = "XXXXXX";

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
    // Gives close's result so that a write error reported only at that point still fails the save.
    // The descriptor is forgotten even when close fails, which keeps the destructor from closing a
    // number that may by then belong to another file.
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

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write may take only part of the data: of 10000 bytes with 4096 accepted, the next
        // round offers the remaining 5904.
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void sync_directory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The exact length keeps stores with similar names apart: for "a" the prefix is ".a." and a match
// has 9 characters, so ".a.b.Ab12Cd", left by a store named "a.b", is refused at 11.
bool is_temporary_of(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() != prefix.size() + temporary_suffix.size())
        return false;
    for (char c : name.substr(prefix.size())) {
        const bool alphanumeric =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric)
            return false;
    }
    return true;
}

}  // namespace

Result<fs::path> store_target(const fs::path& file) {
    fs::path current = file;
    // The extra round looks at what the last permitted link names: a chain of 40 links returns
    // when hop is 40, while a 41st link uses up the loop and gives ELOOP.
    for (int hop = 0; hop <= max_link_hops; ++hop) {
        struct stat status{};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        std::error_code error;
        const fs::path link = fs::read_symlink(current, error);
        if (error)
            return fail(ErrorKind::storage, error.message());
        // A relative link counts from the directory that holds it, not from the working directory:
        // "/cfg/s.json" linked to "../real/s.json" becomes "/cfg/../real/s.json".
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return fail(ErrorKind::storage, errno_text(ELOOP));
}

Result<std::optional<std::string>> read_store_file(const fs::path& file) {
    const Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return fail(ErrorKind::storage, errno_text(errno));
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0)
            return text;
        // A directory opens for reading without an error and fails only here, with EISDIR.
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(ErrorKind::storage, errno_text(errno));
        }
        text.append(buffer, static_cast<size_t>(got));
    }
}

// The rename replaces a symbolic link itself, not the file it names, so a linked store has to be
// resolved with store_target first. The new file has the owner-only mode mkostemp gives it,
// whatever the mode of the old one.
Result<> replace_store_file(const fs::path& file, std::string_view text) {
    const fs::path dir = file.parent_path();
    const std::string failed = "cannot save " + file.string() + ": ";

    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        return fail(ErrorKind::storage,
                    failed + "cannot create " + dir.string() + ": " + error.message());

    // The temporary file sits in the same directory so the rename cannot cross file systems.
    std::string temp_path =
        (dir / (temporary_prefix(file) + std::string(temporary_suffix))).string();
    const int fd = ::mkostemp(temp_path.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(ErrorKind::storage, failed + errno_text(errno));
    TempFile temp(fd, temp_path);
    // The order matters: the data must be on disk before the rename, or a crash could leave the
    // name pointing at an incomplete file. The first failing step stops the chain, so errno below
    // is that step's.
    if (!write_all(temp.fd(), text) || ::fsync(temp.fd()) != 0 || temp.close_fd() != 0 ||
        ::rename(temp.path().c_str(), file.c_str()) != 0) {
        return fail(ErrorKind::storage, failed + errno_text(errno));
    }
    temp.keep();
    sync_directory(dir);
    return {};
}

// A temporary file still being written matches as well as a stale one, so this must not run during
// a save of the same file.
void remove_stale_temporaries(const fs::path& file) {
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string prefix = temporary_prefix(file);
    std::error_code listing;
    for (fs::directory_iterator entry(dir, listing), end; !listing && entry != end;
         entry.increment(listing)) {
        std::error_code ignored;
        const auto name = entry->path().filename().string();
        if (is_temporary_of(name, prefix) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}

namespace {

std::string utc_stamp(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    // Stays in place as the stamp when gmtime_r cannot represent the time.
    char text[32] = "00000000T000000Z";
    if (::gmtime_r(&seconds, &utc) != nullptr)
        std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path numbered_copy(const fs::path& file, const std::string& stamp, int number) {
    fs::path copy = file;
    copy += "." + stamp + (number > 1 ? "-" + std::to_string(number) : "") + ".unreadable";
    return copy;
}

// Enough for every copy a person could make by hand within one second.
constexpr int max_copies_per_second = 1000;

}  // namespace

fs::path unreadable_copy(const fs::path& file, std::chrono::system_clock::time_point found) {
    const auto stamp = utc_stamp(found);
    for (int number = 1; number < max_copies_per_second; ++number) {
        const auto copy = numbered_copy(file, stamp, number);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!fs::exists(fs::symlink_status(copy, error)))
            return copy;
    }
    return numbered_copy(file, stamp, max_copies_per_second);
}

Result<std::optional<fs::path>> keep_aside(const fs::path& file,
                                           std::chrono::system_clock::time_point found) {
    const auto stamp = utc_stamp(found);
    const auto failed = [&](const fs::path& copy) {
        return fail(ErrorKind::storage, "cannot keep the unreadable " + file.string() + " as " +
                                            copy.string() + ": " + errno_text(errno));
    };
    // The flag makes the check for a free name and the move one step, so a copy created in between
    // is not overwritten. EEXIST moves on to the next number.
    for (int number = 1; number <= max_copies_per_second; ++number) {
        auto copy = numbered_copy(file, stamp, number);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0)
            return copy;
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return failed(copy);
        // A file system that cannot promise not to replace: look first, which is as good as it
        // gets there (only this program writes beside its store).
        std::error_code error;
        if (fs::exists(fs::symlink_status(copy, error)))
            continue;
        if (::rename(file.c_str(), copy.c_str()) == 0)
            return copy;
        if (errno == ENOENT)
            return std::nullopt;
        return failed(copy);
    }
    // Set by hand because the lambda builds its message from errno, which the checks through
    // std::filesystem need not have left at EEXIST.
    errno = EEXIST;
    return failed(numbered_copy(file, stamp, max_copies_per_second));
}

}  // namespace tavren

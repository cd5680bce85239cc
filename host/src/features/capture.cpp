#include "features/capture.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace tavren {
namespace {

std::string iso_utc_millis(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    const auto millis = floor<milliseconds>(at);
    const auto day = floor<days>(millis);
    const year_month_day date{day};
    const hh_mm_ss time{millis - day};
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%03ldZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
        static_cast<long>(time.seconds().count()), static_cast<long>(time.subseconds().count()));
    return text;
}

std::unexpected<Error> system_error(std::string_view what, const std::filesystem::path& file) {
    return fail(ErrorKind::storage,
                std::string(what) + " " + file.string() + ": " + std::strerror(errno));
}

// True when the file's last byte (before `end`) is not a line feed. An unreadable last byte
// counts as mid-line: an extra line feed costs a reader one empty line, a missing one a capture.
bool ends_mid_line(int fd, off_t end) {
    if (end <= 0)
        return false;
    char last = '\n';
    return ::pread(fd, &last, 1, end - 1) != 1 || last != '\n';
}

}  // namespace

void capture_memory(std::string_view content, std::ostream& out) {
    std::string line = "Capturing memory: ";
    line.append(content);
    line.push_back('\n');
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
}

std::string capture_record(std::string_view text, std::chrono::system_clock::time_point at) {
    nlohmann::ordered_json record;
    record["text"] = std::string(text);
    record["captured_at"] = iso_utc_millis(at);
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

CaptureLog::CaptureLog(KvStores::DirResolver resolve_dir) : resolve_dir_(std::move(resolve_dir)) {}

Result<> CaptureLog::append(std::string_view text, std::chrono::system_clock::time_point at) const {
    auto dir = resolve_dir_();
    if (!dir)
        return std::unexpected(dir.error());
    std::error_code error;
    std::filesystem::create_directories(*dir, error);
    if (error)
        return fail(ErrorKind::storage, "cannot create " + dir->string() + ": " + error.message());

    const auto file = *dir / captures_file_name;
    // Read access only serves to look at the last byte: a file the user made write-only is
    // still appended to.
    int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EACCES)
        fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return system_error("cannot open", file);
    // A write cut short is taken back, so the file never holds half a line.
    const auto start = ::lseek(fd, 0, SEEK_END);
    const auto give_up = [&](std::string_view what) {
        auto failure = system_error(what, file);
        if (start >= 0 && ::ftruncate(fd, start) != 0) {
            // Nothing more can be done; the reader skips a line that does not parse.
        }
        ::close(fd);
        return failure;
    };
    // A run killed in the middle of a write can still have left half a line at the end; the
    // new record starts on a line of its own, so it is not swallowed by that fragment.
    std::string record = ends_mid_line(fd, start) ? "\n" : "";
    record += capture_record(text, at);
    std::string_view rest = record;
    while (!rest.empty()) {
        const auto written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return give_up("cannot write to");
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd) != 0)
        return give_up("cannot write to");
    if (::close(fd) != 0)
        return system_error("cannot write to", file);
    return {};
}

}  // namespace tavren

/*
 * Saves a vector index as one binary file and loads it back only if it belongs to the expected
 * store state. The file is a fixed header followed by the arrays rows, times, keys, scales and
 * codes as raw memory, so writer and reader must keep the same order and element types. Loading
 * builds the header it expects and compares it with the one found before reading any array. Failed
 * system calls and mismatches come back as false or an empty optional.
 */
#include "vector_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace memoryd {
namespace {

constexpr std::array<char, 8> kMagic = {'M', 'D', 'V', 'E', 'C', 'T', 'S', '2'};
constexpr std::size_t kStoreIdBytes = 64;

// Written and compared as raw bytes. The fields fill 8 + 4 + 4 + 8 + 8 + 64 = 96 bytes without
// padding; a gap would bring undefined bytes into the comparison.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint32_t dims = kEmbeddingDims;
    std::uint32_t endian = 0x01020304;  // a file from a machine of the other byte order is foreign
    std::int64_t generation = 0;
    std::uint64_t count = 0;
    std::array<char, kStoreIdBytes> store_id{};
};

// write may take fewer bytes than asked, so the loop goes on from where it stopped.
bool write_all(int fd, const void* data, std::size_t bytes) {
    const auto* at = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t written = ::write(fd, at, bytes);
        if (written <= 0) {
            return false;
        }
        at += written;
        bytes -= static_cast<std::size_t>(written);
    }
    return true;
}

bool read_all(int fd, void* data, std::size_t bytes) {
    auto* at = static_cast<char*>(data);
    while (bytes > 0) {
        const ssize_t got = ::read(fd, at, bytes);
        // Zero means the file ended early, so a truncated file fails here.
        if (got <= 0) {
            return false;
        }
        at += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

// Copies elements as they lie in memory, so T must be trivially copyable. An empty vector writes
// nothing and succeeds.
template <typename T>
bool write_array(int fd, const std::vector<T>& items) {
    return write_all(fd, items.data(), items.size() * sizeof(T));
}

template <typename T>
bool read_array(int fd, std::vector<T>& items, std::size_t count) {
    items.resize(count);
    return read_all(fd, items.data(), count * sizeof(T));
}

Header header_for(const IndexStamp& stamp, std::size_t count) {
    Header h;
    h.generation = stamp.generation;
    h.count = count;
    // The rest of store_id stays zero from its initializer, so equal ids give equal bytes.
    std::memcpy(h.store_id.data(), stamp.store_id.data(),
                std::min(stamp.store_id.size(), kStoreIdBytes));
    return h;
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

bool save_vector_file(const std::string& path, const IndexStamp& stamp,
                      const VectorIndex::Contents& contents) {
    const std::string temporary = path + ".tmp";
    {
        // O_TRUNC clears a temporary file left by an interrupted save; mode 0600 limits access to
        // the owner. The inner block closes the file before the rename.
        Descriptor file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
        if (file.fd < 0) {
            return false;
        }
        const Header header = header_for(stamp, contents.rows.size());
        const bool written =
            write_all(file.fd, &header, sizeof header) && write_array(file.fd, contents.rows) &&
            write_array(file.fd, contents.times) && write_array(file.fd, contents.keys) &&
            write_array(file.fd, contents.scales) && write_array(file.fd, contents.codes) &&
            ::fdatasync(file.fd) == 0;
        if (!written) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<VectorIndex::Contents> load_vector_file(const std::string& path,
                                                      const IndexStamp& stamp) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        return std::nullopt;
    }
    Header found;
    if (!read_all(file.fd, &found, sizeof found)) {
        return std::nullopt;
    }
    // The count is taken from the file itself, so it cannot cause a mismatch; the array reads and
    // the end-of-file check below test it instead.
    const Header wanted = header_for(stamp, found.count);
    if (std::memcmp(&found, &wanted, sizeof found) != 0) {
        return std::nullopt;
    }
    const auto n = static_cast<std::size_t>(found.count);
    VectorIndex::Contents contents;
    // Each row has one time, key and scale but kEmbeddingDims codes, hence the larger last count.
    if (!read_array(file.fd, contents.rows, n) || !read_array(file.fd, contents.times, n) ||
        !read_array(file.fd, contents.keys, n) || !read_array(file.fd, contents.scales, n) ||
        !read_array(file.fd, contents.codes, n * kEmbeddingDims)) {
        return std::nullopt;
    }
    char extra = 0;
    if (::read(file.fd, &extra, 1) != 0) {
        return std::nullopt;  // longer than its header says: not a file we wrote
    }
    return contents;
}

}  // namespace memoryd

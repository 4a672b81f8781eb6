/*
 * Reads a file into a string in chunks and checks the cap twice: against the size the file system
 * reports before reading, and against the bytes held after each chunk, which also covers a size
 * that cannot be had.
 */
#include "platform/capped_file.h"

#include <array>
#include <fstream>
#include <system_error>

namespace platform {

Error TooLargeFile(const std::filesystem::path& path, std::uintmax_t size, const FileCap& cap) {
    Error e(path.string() + ": " + std::to_string(size) + " bytes, more than the " + std::string(cap.format) +
                " cap of " + std::to_string(cap.bytes) + " bytes",
            ErrorKind::Limit);
    e.format = std::string(cap.format);
    return e;
}

Result<std::string> ReadCappedFile(const std::filesystem::path& path, const FileCap& cap) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error(path.string() + ": cannot be opened", ErrorKind::Access);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > cap.bytes) return TooLargeFile(path, size, cap);
    std::string bytes;
    if (!ec) bytes.reserve(static_cast<size_t>(size));
    std::array<char, 64 * 1024> buffer;
    // A short last chunk makes read fail with its bytes counted in gcount; without the second test
    // they would be lost.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        bytes.append(buffer.data(), static_cast<size_t>(in.gcount()));
        if (bytes.size() > cap.bytes) return TooLargeFile(path, bytes.size(), cap);
    }
    if (in.bad()) return Error(path.string() + ": cannot be read", ErrorKind::Access);
    return bytes;
}

}  // namespace platform

#include "mlsbridge/jxre_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/atomic_file.h"

namespace mlsbridge {
namespace {

// Payload copies go through one block of this size: an exchange file is never read whole.
constexpr std::size_t kCopyBlock = 64 * 1024;
// Numbered names tried before a conversion gives up on finding a free one.
constexpr int kMaxNameNumber = 100000;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closing a written file is where a late write failure shows.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

platform::Error Reason(std::string_view text) {
    return platform::Error(std::string(text), platform::ErrorKind::Failed);
}

// Reads up to n bytes, across short reads; the count read, or -1.
ssize_t ReadFull(int fd, char* buffer, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd, buffer + done, n - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool WriteFull(int fd, const char* buffer, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t put = ::write(fd, buffer + done, n - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

int32_t LittleEndian32(const char* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return static_cast<int32_t>(v);
}

// The name a file of this stem and extension-less base takes: base.jxz or base(k).jxz.
fs::path Candidate(const fs::path& folder, const std::string& base, int k) {
    std::string name = base;
    if (k > 0) name += "(" + std::to_string(k) + ")";
    return folder / (name + ".jxz");
}

// The file name without its extension: the part before its last '.', or all of it.
std::string DropExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The first number from `from` on whose name is free (0 stands for the name without a number).
int FreeNumber(const fs::path& folder, const std::string& base, int from) {
    int k = from;
    while (k < kMaxNameNumber && Taken(Candidate(folder, base, k))) ++k;
    return k;
}

}  // namespace

platform::Status UnwrapJxreFile(const fs::path& source, const fs::path& target) {
    // A name that is no regular file (missing, a link, a pipe, a device) has no length to take.
    struct stat named {};
    if (::lstat(source.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_size < static_cast<off_t>(kJxreHeaderSize + 2))
        return Reason(kNotJxreFile);

    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in.ok()) return Reason(kUnexpectedRead);
    struct stat opened {};
    if (::fstat(in.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino)
        return Reason(kUnexpectedRead);
    const off_t length = opened.st_size;
    if (length < static_cast<off_t>(kJxreHeaderSize + 2)) return Reason(kNotJxreFile);

    std::array<char, kJxreHeaderSize> header{};
    if (ReadFull(in.get(), header.data(), header.size()) != static_cast<ssize_t>(header.size()))
        return Reason(kUnexpectedRead);
    if (std::memcmp(header.data() + 6, kJxreSignature.data(), kJxreSignature.size()) != 0)
        return Reason(kNotJxreFile);
    const off_t payload = length - static_cast<off_t>(kJxreHeaderSize);
    if (LittleEndian32(header.data() + 2) != payload) return Reason(kDamagedFile);

    FileDescriptor out(::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC));
    if (!out.ok()) return Reason(kWriteFailed);
    std::string block(kCopyBlock, '\0');
    off_t copied = 0;
    while (copied < payload) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(payload - copied, kCopyBlock));
        const ssize_t got = ReadFull(in.get(), block.data(), want);
        // A file that shrank while it was read is not the file that was checked.
        if (got != static_cast<ssize_t>(want)) return Reason(kUnexpectedRead);
        if (!WriteFull(out.get(), block.data(), want)) return Reason(kWriteFailed);
        copied += got;
    }
    // The target began as a private temporary file: the plan takes the mode of a file the user makes,
    // so that those who share the folder read it as they read the user's other files.
    if (::fchmod(out.get(), platform::NewFileMode()) != 0) return Reason(kWriteFailed);
    if (::fsync(out.get()) != 0 || !out.Close()) return Reason(kWriteFailed);
    return {};
}

fs::path MakeUniqueJxzName(const fs::path& source) {
    const std::string base = DropExtension(source.filename().string());
    return Candidate(source.parent_path(), base, FreeNumber(source.parent_path(), base, 0));
}

ConvertResult ConvertJxreFile(const fs::path& source) {
    // The temporary target lies beside the exchange file, so that the final rename never crosses file
    // systems; an empty path (the folder refused it) fails as a write.
    const fs::path temporary = platform::MakeTempFile(source.parent_path(), "jxz");
    const auto dropTemporary = [&temporary] {
        std::error_code ec;
        if (!temporary.empty()) fs::remove(temporary, ec);
    };
    if (platform::Status unwrapped = UnwrapJxreFile(source, temporary); !unwrapped) {
        dropTemporary();
        return {false, std::string(kConvertFailed) + "\r\n" + unwrapped.error().message};
    }
    const fs::path folder = source.parent_path();
    const std::string base = DropExtension(source.filename().string());
    for (int k = FreeNumber(folder, base, 0);; k = FreeNumber(folder, base, k + 1)) {
        const fs::path target = Candidate(folder, base, k);
        if (platform::RenameWithoutReplacing(temporary, target)) break;
        // A name taken since it was chosen moves on to the next number; any other failure ends here.
        if (!Taken(target) || k >= kMaxNameNumber) {
            dropTemporary();
            return {false, std::string(kReplaceFailed)};
        }
    }
    // The plan is in place under its name; a failed removal leaves the drawing under both names.
    std::error_code ec;
    if (!fs::remove(source, ec) || ec) return {false, std::string(kReplaceFailed)};
    return {true, std::string(kConvertSucceeded)};
}

}  // namespace mlsbridge

/*
 * Replaces files so that the target name shows either the old content or the complete new one. New
 * data goes to a temporary file beside the target, is forced to disk, gets its permissions and is
 * then renamed over the target, after which the folder is synced. ReplaceFile runs the same ending
 * for a file already written, and AtomicSaveBytes feeds AtomicSave from memory. Changing the order
 * of sync and rename would let a crash leave a target with incomplete data.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

// Reads errno, so it has to run before another system call can overwrite the cause.
std::string SystemMessage(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// A rename is a change to the folder, so it survives a power loss only once the folder is synced.
// Failure is not reported, because the rename has already taken effect.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The process's umask without changing it for other threads even for a moment (Linux 4.7 and later
// report it); else by setting and restoring it.
mode_t ProcessUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

// Temporary files from mkstemp are readable by their owner only, so the replacement needs its mode
// set. Call this before the rename, while the old file can still be examined.
mode_t ReplacementMode(const std::filesystem::path& target) {
    // lstat: a symlink in the target's place is replaced by the rename, so the file it points to lends
    // nothing (a setuid program behind it would otherwise lend its bits).
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    return NewFileMode();
}

mode_t NewFileMode() {
    // A umask of 022 gives 0644.
    return 0666 & ~ProcessUmask();
}

std::filesystem::path MakeTempFile(const std::filesystem::path& folder, std::string_view prefix) {
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX.tmp")).string();
    // The 4 is the length of ".tmp", and the chosen name is written back into pattern. The empty
    // file stays on disk for the caller to use and remove; an empty path means failure.
    int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) return {};
    ::close(fd);
    return pattern;
}

Status AtomicSave(const std::filesystem::path& target, const std::function<bool(std::FILE*)>& write) {
    std::filesystem::path folder = target.parent_path();
    // The same folder means the same file system, which rename requires.
    std::string pattern = ((folder.empty() ? std::filesystem::path(".") : folder) /
                           ("." + target.filename().string() + ".XXXXXX"))
                              .string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Error(SystemMessage(target.string()), ErrorKind::Access);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(pattern.c_str());
        return Error(SystemMessage(target.string()), ErrorKind::Access);
    }
    bool written = write(f);
    // fflush hands the stdio buffer to the kernel and fsync then sends it to disk; the other order
    // would miss buffered bytes.
    bool flushed = written && std::fflush(f) == 0 && ::fsync(fd) == 0;
    // Taken before fclose, which may change errno.
    std::string failure = flushed ? "" : SystemMessage(target.string());
    if (std::fclose(f) != 0 && flushed) {
        flushed = false;
        failure = SystemMessage(target.string());
    }
    if (!flushed) {
        ::unlink(pattern.c_str());
        // When the callback itself reports failure, errno may say nothing about it, so a fixed
        // text is used.
        return Error(written ? failure : target.string() + ": the data could not be written",
                     ErrorKind::Access);
    }
    ::chmod(pattern.c_str(), ReplacementMode(target));
    if (::rename(pattern.c_str(), target.c_str()) != 0) {
        std::string message = SystemMessage(target.string());
        ::unlink(pattern.c_str());
        return Error(message, ErrorKind::Access);
    }
    SyncFolder(folder);
    return {};
}

// Both paths must be on one file system. On failure the written file is left for the caller.
Status ReplaceFile(const std::filesystem::path& written, const std::filesystem::path& target) {
    int fd = ::open(written.c_str(), O_RDONLY);
    if (fd < 0) return Error{SystemMessage(written.string())};
    bool synced = ::fsync(fd) == 0;
    std::string failure = synced ? "" : SystemMessage(written.string());
    ::close(fd);
    if (!synced) return Error{failure};
    ::chmod(written.c_str(), ReplacementMode(target));
    if (::rename(written.c_str(), target.c_str()) != 0) return Error{SystemMessage(target.string())};
    SyncFolder(target.parent_path());
    return {};
}

Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks for the name and renames in one step, so no file created in between can be
    // overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(to.parent_path());
        return {};
    }
    if (errno == EEXIST) return Error(to.string() + ": the name is already taken", ErrorKind::Access);
    if (errno == EINVAL || errno == ENOSYS)
        return Error(to.string() + ": this file system cannot rename without the risk of replacing",
                     ErrorKind::Access);
    return Error(SystemMessage(from.string()), ErrorKind::Access);
}

Status AtomicSaveBytes(const std::filesystem::path& target, std::string_view bytes) {
    return AtomicSave(target, [&](std::FILE* f) {
        // An empty view may have a null data pointer, so fwrite is skipped and an empty file is
        // saved.
        return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    });
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error(path.string() + ": cannot be opened", ErrorKind::Access);
    std::ostringstream ss;
    // An empty file sets the fail bit of ss, which is not tested, so it returns an empty string.
    ss << in.rdbuf();
    if (in.bad()) return Error(path.string() + ": cannot be read", ErrorKind::Access);
    return ss.str();
}

}  // namespace platform

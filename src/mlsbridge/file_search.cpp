/*
 * Walks a folder tree with an explicit stack and collects the regular files whose names match a
 * pattern. Each folder taken from the stack is opened as a listing, whose device and inode keep
 * the walk on one file system when asked and stop it from listing a folder twice. Its entries are
 * then sorted into files, which are matched and appended, and subfolders, which wait on the stack.
 * A folder or entry that cannot be opened or examined is dropped and the walk goes on.
 */
#include "mlsbridge/file_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace mlsbridge {
namespace {

char LowerAscii(char c) {
    // Bytes outside A to Z pass unchanged, so the bytes of a UTF-8 name compare exactly and no
    // locale plays a part.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A folder opened without following a link, as a listing.
class FolderListing {
  public:
    explicit FolderListing(const fs::path& folder) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        // fdopendir takes over the descriptor, which closedir later closes with the listing. It is
        // closed here only when one of the two calls failed, and dir_ is then still null.
        if (::fstat(fd, &stat_) != 0 || !(dir_ = ::fdopendir(fd))) ::close(fd);
    }
    ~FolderListing() {
        if (dir_) ::closedir(dir_);
    }
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;
    bool ok() const { return dir_ != nullptr; }
    dev_t device() const { return stat_.st_dev; }
    ino_t inode() const { return stat_.st_ino; }
    DIR* dir() const { return dir_; }

  private:
    DIR* dir_ = nullptr;
    struct stat stat_ {};
};

enum class EntryKind { File, Folder, Other };

EntryKind KindOf(DIR* dir, const dirent& entry) {
    switch (entry.d_type) {
        case DT_REG:
            return EntryKind::File;
        case DT_DIR:
            return EntryKind::Folder;
        // Some file systems do not report the type with the entry; fstatat below asks for it.
        case DT_UNKNOWN:
            break;
        default:
            return EntryKind::Other;
    }
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
    if (S_ISREG(st.st_mode)) return EntryKind::File;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    return EntryKind::Other;
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
    // Without a leading star the whole name must be equal, case included.
    if (pattern.empty() || pattern.front() != '*') return pattern == name;
    const std::string_view tail = pattern.substr(1);
    // "*.jxre" leaves the tail ".jxre" of 5 bytes: "A.JXRE" matches by its last 5, while "a.jx"
    // with 4 stops here, before the subtraction below could wrap around.
    if (name.size() < tail.size()) return false;
    const std::string_view end = name.substr(name.size() - tail.size());
    return std::equal(end.begin(), end.end(), tail.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

void FindFilesInTree(std::string_view pattern, const fs::path& folder, std::vector<fs::path>& found,
                     const FolderObserver& observer, MountCrossing mounts) {
    std::vector<fs::path> pending{folder};
    bool isRoot = true;
    dev_t rootDevice = 0;
    // A folder mounted again inside itself (a bind mount) would lead back up without a link.
    std::set<std::pair<dev_t, ino_t>> listed;
    while (!pending.empty()) {
        const fs::path current = std::move(pending.back());
        pending.pop_back();
        if (observer) observer(current);
        FolderListing listing(current);
        if (!listing.ok()) continue;
        if (isRoot) {
            // The stack held only the start folder, so the first listing is its own; had it failed
            // to open, the loop would end with nothing found.
            rootDevice = listing.device();
            isRoot = false;
        } else if (mounts == MountCrossing::StayOnRootFileSystem && listing.device() != rootDevice) {
            continue;  // a mount inside the tree is a root of its own
        }
        if (!listed.emplace(listing.device(), listing.inode()).second) continue;
        // Held apart until the listing ends: for subfolders a and b the stack receives b, then a,
        // so a and its whole subtree come before b.
        std::vector<fs::path> subfolders;
        while (const dirent* entry = ::readdir(listing.dir())) {
            // This view points into the entry, which the next readdir may overwrite; the joined
            // paths below hold copies.
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            // A name the system could not open again is passed over.
            if (current.native().size() + 1 + name.size() >= PATH_MAX) continue;
            switch (KindOf(listing.dir(), *entry)) {
                case EntryKind::File:
                    if (MatchesPattern(pattern, name)) found.push_back(current / name);
                    break;
                case EntryKind::Folder:
                    subfolders.push_back(current / name);
                    break;
                case EntryKind::Other:
                    break;
            }
        }
        // Visited in listing order: the stack takes them last first.
        pending.insert(pending.end(), std::make_move_iterator(subfolders.rbegin()),
                       std::make_move_iterator(subfolders.rend()));
    }
}

}  // namespace mlsbridge

/*
 * Finds the mount points of fixed disks and tells whether a folder lies on one of them. The mount
 * table is parsed into lines, which two predicates filter: one compares the source with its device
 * node, the other reads the removable flag in sysfs. The mount points left over, in table order,
 * are the roots that the folder test compares by path and by device. No result is kept between
 * calls, so each request for the roots reads the table afresh.
 */
#include "mlsbridge/fixed_drives.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/paths.h"

namespace mlsbridge {
namespace {

// Mount tables write blanks, tabs, newlines and backslashes in names as \ and three octal digits.
std::string Unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash; a shorter rest is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string_view::npos) {
                // "\040" is octal for 32, a blank. Adding 3 here and 1 in the loop steps over all
                // four characters.
                out += static_cast<char>(std::stoi(std::string(digits), nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool SourceIsBlockDevice(const MountLine& mount) {
    struct stat st {};
    // The node's own numbers must equal those of the table, so a path that now names another
    // device does not count. Sources such as "tmpfs" fail the prefix test before any stat.
    return mount.source.starts_with("/dev/") && ::stat(mount.source.c_str(), &st) == 0 &&
           S_ISBLK(st.st_mode) && ::major(st.st_rdev) == mount.major && ::minor(st.st_rdev) == mount.minor;
}

bool ReadFlag(const fs::path& file) {
    std::ifstream in(file);
    int flag = 0;
    // A flag that is missing or does not parse reads as not removable.
    return in >> flag && flag != 0;
}

// A partition carries no flag of its own: its disk, the folder above it, does.
bool DeviceIsRemovable(const MountLine& mount) {
    const fs::path device =
        "/sys/dev/block/" + std::to_string(mount.major) + ":" + std::to_string(mount.minor);
    std::error_code ec;
    // Resolving the link gives the device's real folder, in which a partition such as sda1 lies
    // below its disk sda; parent_path relies on that.
    const fs::path real = fs::canonical(device, ec);
    // A device that cannot be resolved counts as removable and so stays out of the search.
    if (ec) return true;
    if (fs::exists(real / "removable", ec)) return ReadFlag(real / "removable");
    if (fs::exists(real / "partition", ec)) return ReadFlag(real.parent_path() / "removable");
    return false;
}

}  // namespace

std::vector<MountLine> ParseMountInfo(std::string_view text) {
    std::vector<MountLine> mounts;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint, options, field;
        // In "25 1 8:2 / /home rw shared:1 - ext4 /dev/sda2 rw" these six reads end at "rw", and
        // the loop below skips "shared:1".
        if (!(fields >> id >> parent >> device >> root >> mountPoint >> options)) continue;
        // Optional fields end at "-", then the file system, the source and its options.
        bool separated = false;
        while (fields >> field)
            if (field == "-") {
                separated = true;
                break;
            }
        MountLine mount;
        if (!separated || !(fields >> mount.fileSystem >> mount.source)) continue;
        unsigned major = 0, minor = 0;
        if (std::sscanf(device.c_str(), "%u:%u", &major, &minor) != 2) continue;
        mount.major = major;
        mount.minor = minor;
        // Names are decoded only after the line is split: a blank decoded earlier would cut
        // "/mnt/My Disk" into two fields.
        mount.root = Unescape(root);
        mount.mountPoint = Unescape(mountPoint);
        mount.source = Unescape(mount.source);
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

std::vector<fs::path> FixedRootsOf(const std::vector<MountLine>& mounts,
                                   bool (*isBlockDevice)(const MountLine&),
                                   bool (*isRemovable)(const MountLine&)) {
    std::vector<fs::path> roots;
    std::set<std::pair<std::pair<unsigned, unsigned>, std::string>> seen;
    for (const MountLine& mount : mounts) {
        if (!isBlockDevice(mount) || isRemovable(mount)) continue;
        // A folder mounted again elsewhere (a bind mount) is searched at its first place only.
        if (!seen.insert({{mount.major, mount.minor}, mount.root}).second) continue;
        roots.push_back(mount.mountPoint);
    }
    return roots;
}

std::vector<fs::path> MountedFixedDrives::FixedDriveRoots() const {
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream text;
    // If the table cannot be read the text stays empty, which gives no roots and no error.
    text << in.rdbuf();
    return FixedRootsOf(ParseMountInfo(text.str()), SourceIsBlockDevice, DeviceIsRemovable);
}

bool IsOnFixedDrive(const std::vector<fs::path>& roots, const fs::path& folder) {
    std::error_code ec;
    // Links are resolved first, so a link on a fixed disk is judged by the place it leads to.
    const fs::path real = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0) return false;
    // The root nearest above the folder decides, as a mount hides the folders below its point.
    const fs::path* nearest = nullptr;
    for (const fs::path& root : roots) {
        if (!platform::IsInside(root, real)) continue;
        // Roots that hold the same folder lie one above the other, so the longer path is the
        // deeper: for "/home/x", "/home" wins over "/".
        if (!nearest || root.native().size() > nearest->native().size()) nearest = &root;
    }
    if (!nearest) return false;
    struct stat rootStat {};
    // A stick mounted at "/media/x" lies under the root "/" by path, but its device number
    // differs, so it is refused.
    return ::stat(nearest->c_str(), &rootStat) == 0 && rootStat.st_dev == st.st_dev;
}

}  // namespace mlsbridge

#pragma once
// Fixed drives: the mount points of local file systems on block devices not marked removable. The
// search and the folder chooser see them through FixedDrives, which tests fill with folders of their
// own.
#include <filesystem>
#include <string_view>
#include <vector>

namespace mlsbridge {

namespace fs = std::filesystem;

class FixedDrives {
  public:
    virtual ~FixedDrives() = default;
    // The roots in the order the system lists them.
    virtual std::vector<fs::path> FixedDriveRoots() const = 0;
};

// The mounts of this process (/proc/self/mountinfo) over the block devices of /sys.
class MountedFixedDrives final : public FixedDrives {
  public:
    std::vector<fs::path> FixedDriveRoots() const override;
};

// One line of a mount table, as FixedDriveRoots reads it.
struct MountLine {
    unsigned major = 0;
    unsigned minor = 0;
    std::string root;        // the folder of the file system that is mounted
    fs::path mountPoint;     // with the table's octal escapes undone
    std::string fileSystem;  // "ext4"
    std::string source;      // "/dev/sda1"
};

// The lines of a mountinfo text; a line that does not parse is passed over.
std::vector<MountLine> ParseMountInfo(std::string_view text);

// The fixed roots of a mount table: block-device sources whose device `isRemovable` does not mark,
// each file system (device and mounted folder) once.
std::vector<fs::path> FixedRootsOf(const std::vector<MountLine>& mounts,
                                   bool (*isBlockDevice)(const MountLine&),
                                   bool (*isRemovable)(const MountLine&));

// True when folder lies on the file system of one of the roots: under it by path, on its device, and
// under no longer root that is not on it.
bool IsOnFixedDrive(const std::vector<fs::path>& roots, const fs::path& folder);

}  // namespace mlsbridge

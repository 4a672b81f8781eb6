/*
 * Checks the walk that finds exchange files under a folder and the choice of drives on which it
 * may start. The search tests build real trees, some with links, pipes and very deep chains, and
 * compare the paths found and the folders visited. The drive tests feed a written mount table
 * through ParseMountInfo into FixedRootsOf, then ask the running system for its own roots.
 * IsOnFixedDrive ties the two halves together by deciding whether a folder belongs to one of those
 * roots.
 */
#include "mlsbridge/file_search.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "jxre_fixture.h"
#include "mlsbridge/fixed_drives.h"
#include "support/temp_dir.h"

namespace mlsbridge_test {
namespace {

using mlsbridge::FindFilesInTree;
using testing_support::TempDir;
using testing_support::WriteFile;

// A chain of `depth` folders "d" below root with an exchange file at its bottom, made one step at a
// time from the folder above, as no single name of that length needs to be opened.
fs::path MakeChain(const fs::path& root, int depth) {
    // Holds the folder in which the next step is made. Working relative to it keeps each name
    // passed to the system one letter long, however deep the chain gets.
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
    fs::path bottom = root;
    for (int i = 0; i < depth && fd >= 0; ++i) {
        ::mkdirat(fd, "d", 0700);
        // The child is opened through its parent, so the parent may be closed only after this
        // call. A failure gives -1, which ends the loop and skips the file.
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        bottom /= "d";
    }
    if (fd >= 0) {
        ::close(::openat(fd, "bottom.jxre", O_WRONLY | O_CREAT, 0600));
        ::close(fd);
    }
    // Only a name: for a very deep chain it can be longer than the system accepts in one call.
    return bottom / "bottom.jxre";
}

// Removes a chain MakeChain made, lifting it one level at a time: the temporary folder's own removal
// walks by full names and stops at the path limit.
void RemoveChain(const fs::path& root) {
    const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
    if (rootFd < 0) return;
    for (;;) {
        // Each round takes the top folder away and puts its child in its place. For d/d/d the
        // second level is moved to "next", the empty top is removed, and "next" becomes the new
        // "d", one level shorter.
        const int top = ::openat(rootFd, "d", O_RDONLY | O_DIRECTORY);
        if (top < 0) break;
        ::unlinkat(top, "bottom.jxre", 0);
        // The detour through "next" is needed because the name "d" is still taken by the parent.
        // The rename fails at the last level, which has no child, and that ends the loop after its
        // removal.
        const bool deeper = ::renameat(top, "d", rootFd, "next") == 0;
        ::close(top);
        ::unlinkat(rootFd, "d", AT_REMOVEDIR);
        if (!deeper || ::renameat(rootFd, "next", rootFd, "d") != 0) break;
    }
    ::close(rootFd);
}

// Runs the search with the exchange file pattern; when `visited` is given, it also collects each
// folder the search reports, in order.
std::vector<fs::path> Search(const fs::path& root, std::vector<fs::path>* visited = nullptr) {
    std::vector<fs::path> found;
    FindFilesInTree(mlsbridge::kJxrePattern, root, found, [visited](const fs::path& folder) {
        if (visited) visited->push_back(folder);
    });
    return found;
}

TEST(FindFilesInTree, ListsAFoldersFilesBeforeThoseOfItsSubfolders) {
    TempDir dir;
    // The files are made deepest first, the reverse of the order expected from the search.
    WriteFile(dir / "sub" / "deep" / "c.jxre", "");
    WriteFile(dir / "sub" / "b.JXRE", "");
    WriteFile(dir / "a.jxre", "");
    WriteFile(dir / ".hidden.jxre", "");
    WriteFile(dir / "other.jxz", "");
    WriteFile(dir / "jxre", "");
    std::vector<fs::path> visited;
    std::vector<fs::path> found = Search(dir.path(), &visited);
    // The hidden file and the upper-case ending count; "other.jxz" and the bare name "jxre" do
    // not.
    ASSERT_EQ(found.size(), 4u);
    // The root's own two first (in the file system's order), then sub's, then deep's.
    EXPECT_EQ((std::set<fs::path>{found[0], found[1]}),
              (std::set<fs::path>{dir / "a.jxre", dir / ".hidden.jxre"}));
    EXPECT_EQ(found[2], dir / "sub" / "b.JXRE");
    EXPECT_EQ(found[3], dir / "sub" / "deep" / "c.jxre");
    // The root itself is reported too, and a folder comes before its subfolder.
    EXPECT_EQ(visited, (std::vector<fs::path>{dir.path(), dir / "sub", dir / "sub" / "deep"}));
}

TEST(FindFilesInTree, AHostileTreeEndsAndListsEachRegularFileOnce) {
    TempDir dir;
    // A pipe whose name fits the pattern is not a regular file and must not be listed.
    ASSERT_EQ(::mkfifo((dir / "x.jxre").c_str(), 0600), 0);
    WriteFile(dir / "real" / "good.jxre", "");
    // The link fits the pattern as well; listing it would give the same file a second time.
    fs::create_symlink(dir / "real" / "good.jxre", dir / "real" / "x.jxre");
    // A folder whose name fits the pattern is entered but not listed itself.
    WriteFile(dir / "y.jxre" / "inner.jxre", "");
    // This link and the next lead back up the tree, so a search that followed them would go round
    // in circles.
    fs::create_directory_symlink(dir.path(), dir / "real" / "loop");
    fs::create_directory_symlink("..", dir / "y.jxre" / "up");
    WriteFile(dir / "line\nbreak.jxre", "");
    // 1500 levels of "/d" add about 3000 characters, which still fits Linux's limit of 4096, so
    // this bottom file is expected in the result.
    const fs::path bottom = MakeChain(dir.path(), 1500);
    // Past the system's path limit: searched as far as a name can be opened, no further.
    fs::create_directory(dir / "long");
    // 2100 levels add 4200 characters, so the file at the bottom has no full name that can be
    // opened and is left out of the expected set.
    MakeChain(dir / "long", 2100);
    const std::vector<fs::path> found = Search(dir.path());
    const std::set<fs::path> unique(found.begin(), found.end());
    // Both chains have to be gone before `dir` goes out of scope and removes itself.
    RemoveChain(dir.path());
    RemoveChain(dir / "long");
    // The set drops repeats, so equal sizes mean that no path was listed twice.
    EXPECT_EQ(unique.size(), found.size());
    EXPECT_EQ(unique, (std::set<fs::path>{dir / "real" / "good.jxre", dir / "y.jxre" / "inner.jxre",
                                          dir / "line\nbreak.jxre", bottom}));
}

TEST(FindFilesInTree, PassesOverWhatItCannotList) {
    TempDir dir;
    std::vector<fs::path> found;
    FindFilesInTree(mlsbridge::kJxrePattern, dir / "missing", found);
    WriteFile(dir / "file.jxre", "");
    FindFilesInTree(mlsbridge::kJxrePattern, dir / "file.jxre", found);
    fs::create_directory_symlink(dir.path(), dir / "root-link");
    // Following the link would find file.jxre, so the list stays empty only if a root that is a
    // link is passed over.
    FindFilesInTree(mlsbridge::kJxrePattern, dir / "root-link", found);
    EXPECT_TRUE(found.empty());
}

TEST(MatchesPattern, TakesTheTailWithoutRegardToAsciiCase) {
    EXPECT_TRUE(mlsbridge::MatchesPattern("*.jxre", "a.jxre"));
    EXPECT_TRUE(mlsbridge::MatchesPattern("*.jxre", "a.JxRe"));
    // The star also stands for nothing at all.
    EXPECT_TRUE(mlsbridge::MatchesPattern("*.jxre", ".jxre"));
    EXPECT_FALSE(mlsbridge::MatchesPattern("*.jxre", "a.jxre~"));
    EXPECT_FALSE(mlsbridge::MatchesPattern("*.jxre", "jxre"));
}

TEST(FixedDrives, MountLinesGiveTheRootsOfLocalFixedBlockDevices) {
    // The lines carry none, one or two optional fields before the lone "-", so the file system and
    // source have to be located from that dash and not by a fixed column. A space inside a mount
    // point is written as \040.
    const std::string table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 0:5 / /proc rw shared:2 - proc proc rw\n"
        "24 22 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
        "25 22 8:2 / /home/my\\040files rw shared:3 master:1 - ext4 /dev/sda2 rw\n"
        "26 22 8:1 / /mnt/again rw - ext4 /dev/sda1 rw\n"
        "27 22 0:40 / /net rw - nfs4 server:/export rw\n"
        "garbage line\n";
    const std::vector<mlsbridge::MountLine> mounts = mlsbridge::ParseMountInfo(table);
    // The garbage line is passed over without spoiling the six good ones.
    ASSERT_EQ(mounts.size(), 6u);
    EXPECT_EQ(mounts[3].mountPoint, "/home/my files");
    EXPECT_EQ(mounts[3].fileSystem, "ext4");
    EXPECT_EQ(mounts[3].source, "/dev/sda2");
    EXPECT_EQ(mounts[2].major, 8u);
    EXPECT_EQ(mounts[2].minor, 17u);
    // The two questions about a device are passed in as functions, so the table can name devices
    // this machine does not have.
    const auto block = [](const mlsbridge::MountLine& m) { return m.source.starts_with("/dev/"); };
    const auto removable = [](const mlsbridge::MountLine& m) { return m.minor == 17; };
    // proc and the NFS share fail the block test, minor 17 counts as removable, and /mnt/again
    // repeats device 8:1, which "/" already stands for. Two roots remain.
    EXPECT_EQ(mlsbridge::FixedRootsOf(mounts, block, removable),
              (std::vector<fs::path>{"/", "/home/my files"}));
}

TEST(FixedDrives, TheSystemsRootsAreFoldersOnTheirOwnDevices) {
    // This depends on the machine; where no fixed drive is found the list is empty and the loop
    // has nothing to check.
    const std::vector<fs::path> roots = mlsbridge::MountedFixedDrives().FixedDriveRoots();
    const std::set<fs::path> unique(roots.begin(), roots.end());
    EXPECT_EQ(unique.size(), roots.size());
    for (const fs::path& root : roots) {
        EXPECT_TRUE(fs::is_directory(root)) << root;
        EXPECT_TRUE(mlsbridge::IsOnFixedDrive(roots, root)) << root;
    }
}

TEST(FixedDrives, AFolderCountsOnlyUnderARootOnItsFileSystem) {
    TempDir dir;
    fs::create_directories(dir / "disk" / "sub");
    fs::create_directories(dir / "elsewhere");
    const std::vector<fs::path> roots{dir / "disk"};
    EXPECT_TRUE(mlsbridge::IsOnFixedDrive(roots, dir / "disk"));
    EXPECT_TRUE(mlsbridge::IsOnFixedDrive(roots, dir / "disk" / "sub"));
    EXPECT_FALSE(mlsbridge::IsOnFixedDrive(roots, dir / "elsewhere"));
    // By its text this path lies below the root, but the ".." leads out of it, so comparing names
    // alone would give the wrong answer.
    EXPECT_FALSE(mlsbridge::IsOnFixedDrive(roots, dir / "disk" / ".." / "elsewhere"));
    // A pseudo file system mounted below a root is not that root's.
    EXPECT_FALSE(mlsbridge::IsOnFixedDrive({"/"}, "/proc/self"));
}

}  // namespace
}  // namespace mlsbridge_test

/*
 * Exercises path lookup, atomic saving, renaming and LZ expansion, mostly against real files in a
 * temporary folder that each test makes for itself. A test writes its starting files, calls the
 * platform function, then reads contents, modes or the folder listing back from disk, so a refusal
 * is checked by what it left behind as well as by its result. The mode checks change the umask,
 * which belongs to the whole process, and restore it at the end of the scope. The expansion test
 * needs the mscompress program on the path to make its input.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/atomic_file.h"
#include "platform/lz_expand.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

TEST(Paths, ResolveUnderRefusesEscapes) {
    fs::path root = "/data";
    struct Case {
        const char* name;
        const char* expected;  // nullptr: refused
    } cases[] = {
        {"備品\\a.jxp", "/data/備品/a.jxp"},
        {"a/./b.bmp", "/data/a/b.bmp"},
        {"..\\x", nullptr},
        {"a\\..\\..\\x", nullptr},
        {"C:\\x.bmp", nullptr},
        {"\\\\server\\x", nullptr},
        {"/etc/passwd", nullptr},
        {"", nullptr},
    };
    // Backslashes count as separators and "." drops out of the result. "a\..\..\x" goes down one
    // folder and up two, so it ends outside the root and is refused, as are drive, server and
    // absolute paths and the empty name.
    for (auto c : cases) {
        auto r = platform::ResolveUnder(root, c.name);
        if (c.expected) {
            ASSERT_TRUE(r) << c.name;
            EXPECT_EQ(r->string(), c.expected);
        } else {
            EXPECT_FALSE(r) << c.name;
        }
    }
}

TEST(Paths, InsideNeedsASeparatorBoundaryAndCaseFallbackFindsFiles) {
    TempDir dir;
    EXPECT_TRUE(platform::IsInside(dir / "Data", dir / "Data" / "x.bmp"));
    // "Data2" begins with the same letters as "Data", so comparing bare prefixes would wrongly
    // accept it. The next path starts inside the folder but climbs out through "..".
    EXPECT_FALSE(platform::IsInside(dir / "Data", dir / "Data2" / "x.bmp"));
    EXPECT_FALSE(platform::IsInside(dir / "Data", dir / "Data" / ".." / "x.bmp"));
    WriteFile(dir / "Heimen.ini", "x");
    EXPECT_EQ(platform::FindNoCase(dir / "heimen.ini"), dir / "Heimen.ini");
}

TEST(AtomicSave, ReplacesOnlyWhenComplete) {
    TempDir dir;
    auto target = dir / "plan.jxz";
    WriteFile(target, "old");
    ASSERT_TRUE(platform::AtomicSaveBytes(target, "new contents"));
    EXPECT_EQ(ReadFile(target), "new contents");

    // The writer puts bytes in the file and then reports failure, so the old target must survive
    // untouched.
    auto failed = platform::AtomicSave(target, [](std::FILE* f) {
        std::fputs("partial", f);
        return false;
    });
    EXPECT_FALSE(failed);
    EXPECT_EQ(ReadFile(target), "new contents");
    // One entry, the target itself, shows that the failed save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    EXPECT_FALSE(platform::AtomicSaveBytes(dir / "no-such-folder" / "x.jxz", "data"));
}

mode_t ModeOf(const fs::path& file) {
    // lstat describes a symlink itself rather than the file it points to, which lets the callers
    // see whether a link was replaced. If it fails, the zeroed struct yields mode 0.
    struct stat st {};
    EXPECT_EQ(::lstat(file.c_str(), &st), 0) << file;
    return st.st_mode;
}

// Sets the umask for one scope.
class Umask {
  public:
    // umask returns the previous mask as it sets the new one, and the destructor puts that back.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }

  private:
    mode_t saved_;
};

// A new file gets what the umask leaves of 0666; a replaced regular file keeps its mode; a symlink in
// the target's place is replaced, and the file it points to lends the new file nothing.
TEST(AtomicSave, TheNewFileHasTheUmasksModeOrTheReplacedFilesOwn) {
    struct Case {
        mode_t umask;
        mode_t expected;
    };
    // The expected mode is 0666 with the mask's bits cleared: 022 leaves 0644, 077 leaves 0600 and
    // 002 leaves 0664.
    for (const Case c : {Case{022, 0644}, Case{077, 0600}, Case{002, 0664}}) {
        SCOPED_TRACE(c.umask);
        TempDir dir;
        const Umask scoped(c.umask);
        ASSERT_TRUE(platform::AtomicSaveBytes(dir / "new.jxz", "new"));
        EXPECT_EQ(ModeOf(dir / "new.jxz") & 07777, c.expected);

        const fs::path work = platform::MakeTempFile(dir.path(), "set");
        ASSERT_TRUE(platform::ReplaceFile(work, dir / "set.db"));
        EXPECT_EQ(ModeOf(dir / "set.db") & 07777, c.expected);

        WriteFile(dir / "program", "#!/bin/sh\n");
        // The set-user-ID and execute bits appear in none of the expected modes, so a mode copied
        // through the link would show.
        ASSERT_EQ(::chmod((dir / "program").c_str(), 04755), 0);
        fs::create_symlink(dir / "program", dir / "link.jxz");
        ASSERT_TRUE(platform::AtomicSaveBytes(dir / "link.jxz", "saved"));
        EXPECT_TRUE(S_ISREG(ModeOf(dir / "link.jxz")));
        EXPECT_EQ(ModeOf(dir / "link.jxz") & 07777, c.expected);
        EXPECT_EQ(ModeOf(dir / "program") & 07777, 04755);
        EXPECT_EQ(ReadFile(dir / "program"), "#!/bin/sh\n");
    }
    TempDir dir;
    const Umask scoped(022);
    WriteFile(dir / "own.jxz", "old");
    // 0640 differs from the 0644 that this umask would give a new file, so the check can tell a
    // kept mode from a fresh one.
    ASSERT_EQ(::chmod((dir / "own.jxz").c_str(), 0640), 0);
    ASSERT_TRUE(platform::AtomicSaveBytes(dir / "own.jxz", "new"));
    EXPECT_EQ(ModeOf(dir / "own.jxz") & 07777, 0640);
}

// Neither a file nor an empty folder under the new name is replaced (rename(2) replaces both).
TEST(AtomicSave, ARenameWithoutReplacingKeepsWhatIsThere) {
    TempDir dir;
    WriteFile(dir / "a.jxz", "a");
    WriteFile(dir / "b.jxz", "b");
    fs::create_directories(dir / "folder" / "inner");
    fs::create_directories(dir / "empty");
    EXPECT_FALSE(platform::RenameWithoutReplacing(dir / "a.jxz", dir / "b.jxz"));
    EXPECT_FALSE(platform::RenameWithoutReplacing(dir / "folder", dir / "empty"));
    EXPECT_FALSE(platform::RenameWithoutReplacing(dir / "missing", dir / "c.jxz"));
    EXPECT_EQ(ReadFile(dir / "a.jxz"), "a");
    EXPECT_EQ(ReadFile(dir / "b.jxz"), "b");
    EXPECT_TRUE(fs::is_directory(dir / "folder" / "inner"));
    EXPECT_TRUE(fs::is_empty(dir / "empty"));
    // The same sources now move to free names, so the first two refusals came from what stood at
    // the destination.
    ASSERT_TRUE(platform::RenameWithoutReplacing(dir / "a.jxz", dir / "c.jxz"));
    ASSERT_TRUE(platform::RenameWithoutReplacing(dir / "folder", dir / "moved"));
    EXPECT_EQ(ReadFile(dir / "c.jxz"), "a");
    EXPECT_FALSE(fs::exists(dir / "a.jxz"));
    EXPECT_TRUE(fs::is_directory(dir / "moved" / "inner"));
}

TEST(AtomicSave, TempFilesAreUniqueAndInTheirFolder) {
    TempDir dir;
    auto a = platform::MakeTempFile(dir.path(), "jxz");
    auto b = platform::MakeTempFile(dir.path(), "jxz");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), dir.path());
    EXPECT_TRUE(fs::exists(a));
    // An empty path is how a failure to create the file is reported.
    EXPECT_TRUE(platform::MakeTempFile(dir / "missing", "jxz").empty());
}

// mscompress writes its output beside the input with "_" added to the name, so plan.jxz becomes
// plan.jxz_.
std::string Compress(const fs::path& file) {
    std::string cmd = "mscompress '" + file.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return ReadFile(file.string() + "_");
}

TEST(LzExpand, MatchesTheCompressorByteForByte) {
    TempDir dir;
    std::string original;
    // Gives over 25,000 bytes that mix multibyte text, changing numbers and line ends: i = 0 adds
    // "行0" and a line break, i = 1 adds "行919,".
    for (int i = 0; i < 5000; ++i)
        original += "行" + std::to_string(i * 7919 % 1000) + (i % 3 ? "," : "\r\n");
    WriteFile(dir / "plan.jxz", original);
    std::string packed = Compress(dir / "plan.jxz");
    // Without this signature the file would not be a compressed one, and the next check would not
    // test expansion.
    ASSERT_EQ(packed.substr(0, 4), "SZDD");
    EXPECT_EQ(platform::LzCopy(dir / "plan.jxz_", dir / "out.jxz"), static_cast<int64_t>(original.size()));
    EXPECT_EQ(ReadFile(dir / "out.jxz"), original);

    // A plain file is copied unchanged.
    EXPECT_EQ(platform::LzCopy(dir / "plan.jxz", dir / "copy.jxz"), static_cast<int64_t>(original.size()));
    EXPECT_EQ(ReadFile(dir / "copy.jxz"), original);

    // Cut short, or larger than allowed: failure and no target.
    WriteFile(dir / "cut.jxz_", packed.substr(0, packed.size() / 2));
    // Failures come back as negative numbers, while success returns the count of bytes written.
    EXPECT_LT(platform::LzCopy(dir / "cut.jxz_", dir / "cut.jxz"), 0);
    EXPECT_FALSE(fs::exists(dir / "cut.jxz"));
    EXPECT_LT(platform::LzCopy(dir / "plan.jxz_", dir / "big.jxz", 100), 0);
    EXPECT_FALSE(fs::exists(dir / "big.jxz"));

    // A source that cannot be opened and a target that cannot be created have separate codes.
    EXPECT_EQ(platform::LzCopy(dir / "missing", dir / "x"), platform::kLzBadInHandle);
    EXPECT_EQ(platform::LzCopy(dir / "plan.jxz_", dir / "no" / "x"), platform::kLzBadOutHandle);
}

}  // namespace

#include <gtest/gtest.h>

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

    auto failed = platform::AtomicSave(target, [](std::FILE* f) {
        std::fputs("partial", f);
        return false;
    });
    EXPECT_FALSE(failed);
    EXPECT_EQ(ReadFile(target), "new contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    EXPECT_FALSE(platform::AtomicSaveBytes(dir / "no-such-folder" / "x.jxz", "data"));
}

TEST(AtomicSave, TempFilesAreUniqueAndInTheirFolder) {
    TempDir dir;
    auto a = platform::MakeTempFile(dir.path(), "jxz");
    auto b = platform::MakeTempFile(dir.path(), "jxz");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), dir.path());
    EXPECT_TRUE(fs::exists(a));
    EXPECT_TRUE(platform::MakeTempFile(dir / "missing", "jxz").empty());
}

std::string Compress(const fs::path& file) {
    std::string cmd = "mscompress '" + file.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return ReadFile(file.string() + "_");
}

TEST(LzExpand, MatchesTheCompressorByteForByte) {
    TempDir dir;
    std::string original;
    for (int i = 0; i < 5000; ++i)
        original += "行" + std::to_string(i * 7919 % 1000) + (i % 3 ? "," : "\r\n");
    WriteFile(dir / "plan.jxz", original);
    std::string packed = Compress(dir / "plan.jxz");
    ASSERT_EQ(packed.substr(0, 4), "SZDD");
    EXPECT_EQ(platform::LzCopy(dir / "plan.jxz_", dir / "out.jxz"), static_cast<int64_t>(original.size()));
    EXPECT_EQ(ReadFile(dir / "out.jxz"), original);

    // A plain file is copied unchanged.
    EXPECT_EQ(platform::LzCopy(dir / "plan.jxz", dir / "copy.jxz"), static_cast<int64_t>(original.size()));
    EXPECT_EQ(ReadFile(dir / "copy.jxz"), original);

    // Cut short, or larger than allowed: failure and no target.
    WriteFile(dir / "cut.jxz_", packed.substr(0, packed.size() / 2));
    EXPECT_LT(platform::LzCopy(dir / "cut.jxz_", dir / "cut.jxz"), 0);
    EXPECT_FALSE(fs::exists(dir / "cut.jxz"));
    EXPECT_LT(platform::LzCopy(dir / "plan.jxz_", dir / "big.jxz", 100), 0);
    EXPECT_FALSE(fs::exists(dir / "big.jxz"));

    EXPECT_EQ(platform::LzCopy(dir / "missing", dir / "x"), platform::kLzBadInHandle);
    EXPECT_EQ(platform::LzCopy(dir / "plan.jxz_", dir / "no" / "x"), platform::kLzBadOutHandle);
}

}  // namespace

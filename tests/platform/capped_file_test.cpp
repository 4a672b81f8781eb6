// Files read whole stop at their format's cap: a larger file is refused with its size and the cap, and
// nothing that read it writes it back. Files past a cap are sparse: their size costs no disk.
#include "platform/capped_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/lz_expand.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The bytes, then zeros up to size.
void WriteSparse(const fs::path& file, std::string_view bytes, std::uintmax_t size) {
    WriteFile(file, bytes);
    fs::resize_file(file, size);
}

TEST(CappedFile, AFileUpToItsCapIsReadWholeAndALargerOneRefused) {
    TempDir dir;
    constexpr platform::FileCap kCap{"test file", 10};
    WriteFile(dir / "ten", "0123456789");
    WriteFile(dir / "eleven", "0123456789A");
    const platform::Result<std::string> ten = platform::ReadCappedFile(dir / "ten", kCap);
    ASSERT_TRUE(ten.ok());
    EXPECT_EQ(ten.value(), "0123456789");
    const platform::Result<std::string> eleven = platform::ReadCappedFile(dir / "eleven", kCap);
    ASSERT_FALSE(eleven.ok());
    EXPECT_EQ(eleven.error().kind, platform::ErrorKind::Limit);
    EXPECT_EQ(eleven.error().message,
              (dir / "eleven").string() + ": 11 bytes, more than the test file cap of 10 bytes");
    const platform::Result<std::string> missing = platform::ReadCappedFile(dir / "missing", kCap);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, platform::ErrorKind::Access);
}

// An ini file past its cap reads as one without keys and is never rewritten from what was not read.
TEST(CappedFile, AnIniFilePastItsCapHasNoKeysAndRefusesWrites) {
    TempDir dir;
    const fs::path file = dir / "big.ini";
    WriteSparse(file, "[S]\r\nk=v\r\n", platform::kIniFileCap.bytes + 1);
    platform::LogCapture log;
    EXPECT_EQ(platform::IniGet(file, "S", "k", "none"), "none");
    EXPECT_TRUE(platform::IniKeys(file, "S").empty());
    EXPECT_NE(log.Text().find("more than the ini file cap of 8388608 bytes"), std::string::npos)
        << log.Text();
    const platform::Status set = platform::IniSet(file, "S", "k", std::string("w"));
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.error().kind, platform::ErrorKind::Limit);
    EXPECT_FALSE(platform::IniDeleteSection(file, "S").ok());
    EXPECT_FALSE(platform::IniWriteSection(file, "S", {{"k", "w"}}).ok());
    EXPECT_EQ(fs::file_size(file), platform::kIniFileCap.bytes + 1);
    EXPECT_EQ(ReadFile(file).substr(0, 10), "[S]\r\nk=v\r\n");

    // At the cap it is still read.
    fs::resize_file(file, platform::kIniFileCap.bytes);
    EXPECT_EQ(platform::IniGet(file, "S", "k", "none"), "v");
}

// A compressed file that says it expands beyond a plan file's cap is refused before it is expanded.
TEST(CappedFile, ACompressedPlanThatExpandsPastThePlanCapIsRefused) {
    TempDir dir;
    WriteFile(dir / "plan.jxz", std::string(1000, 'x'));
    ASSERT_EQ(std::system(("mscompress '" + (dir / "plan.jxz").string() + "' >/dev/null 2>&1").c_str()), 0);
    std::string packed = ReadFile(dir / "plan.jxz_");
    ASSERT_EQ(packed.substr(0, 4), "SZDD");
    const uint32_t stated = static_cast<uint32_t>(platform::kPlanFileCap.bytes + 1);
    for (int i = 0; i < 4; ++i) packed[size_t(10 + i)] = static_cast<char>((stated >> (8 * i)) & 0xFF);
    WriteFile(dir / "big.jx_", packed);
    platform::LogCapture log;
    EXPECT_EQ(platform::LzCopy(dir / "big.jx_", dir / "big.jxz"), platform::kLzBadValue);
    EXPECT_FALSE(fs::exists(dir / "big.jxz"));
    EXPECT_NE(log.Text().find("expands to 268435457 bytes, more than the cap of 268435456 bytes"),
              std::string::npos)
        << log.Text();
}

}  // namespace

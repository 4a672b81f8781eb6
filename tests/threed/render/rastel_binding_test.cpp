// The renderer binds the span library by its full path in the program folder and no other way.
#include "threed/render/rastel_binding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using threed::render::RastelBinding;

// The search resumes one character after each hit, so overlapping occurrences would count as well.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(RastelBinding, BindsTheFourExportsFromTheProgramFolder) {
    RastelBinding binding(KEST_PROGRAM_FOLDER);
    ASSERT_NE(binding.MapLineEx(), nullptr);
    // Asking again yields the same pointer.
    EXPECT_EQ(binding.MapLineEx(), binding.MapLineEx());
    EXPECT_NE(binding.VShMapping2(), nullptr);
    EXPECT_NE(binding.VEffect(), nullptr);
    ASSERT_NE(binding.VFillLine(), nullptr);
    // The pixel at RASTEL_FAR_DEPTH takes the colour, while the one at depth 10 counts as already
    // covered and stays 0.
    const int32_t depth[] = {RASTEL_FAR_DEPTH, 10};
    uint32_t colour[] = {0, 0};
    binding.VFillLine()(0, 1, 0x00ABCDEF, depth, colour);
    EXPECT_EQ(colour[0], 0x00ABCDEFu);
    EXPECT_EQ(colour[1], 0u);
}

// A library in the working folder is not found by a search: the steps stay undone, logged once.
TEST(RastelBinding, AMissingLibraryLeavesEveryStepUndoneAndIsLoggedOnce) {
    testing_support::TempDir empty;
    testing_support::TempDir working;
    // A loadable library is placed in the working folder, so a binding that searched there would
    // succeed and fail the checks below.
    fs::copy_file(fs::path(KEST_PROGRAM_FOLDER) / "librastel.so", working / "librastel.so");
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is put back before the temporary
    // folders go away.
    fs::current_path(working.path());
    platform::LogCapture log;
    {
        RastelBinding binding(empty.path());
        EXPECT_EQ(binding.MapLineEx(), nullptr);
        EXPECT_EQ(binding.MapLineEx(), nullptr);
        EXPECT_EQ(binding.VShMapping2(), nullptr);
        EXPECT_EQ(binding.VEffect(), nullptr);
        EXPECT_EQ(binding.VFillLine(), nullptr);
    }
    fs::current_path(before);
    // Five requests across four exports leave one message, because the failed load is remembered.
    EXPECT_EQ(Count(log.Text(), "not loaded"), 1) << log.Text();
    EXPECT_NE(log.Text().find("span library " + (empty / "librastel.so").string()), std::string::npos);
}

TEST(RastelBinding, AMissingExportIsLoggedOnceWithItsName) {
    // zlib loads without trouble but lacks the names asked for, so the failure arises at each
    // export and not at the load.
    testing_support::TempDir folder;
    // A shared library without the span kernels in the library's place.
    fs::copy_file("/lib/x86_64-linux-gnu/libz.so.1", folder / "librastel.so");
    platform::LogCapture log;
    RastelBinding binding(folder.path());
    EXPECT_EQ(binding.MapLineEx(), nullptr);
    EXPECT_EQ(binding.MapLineEx(), nullptr);
    EXPECT_EQ(binding.VEffect(), nullptr);
    // The message is kept to one per export: MapLineEx was requested twice and is logged once, and
    // VEffect has its own line.
    EXPECT_EQ(Count(log.Text(), "no export MapLineEx"), 1) << log.Text();
    EXPECT_EQ(Count(log.Text(), "no export VEffect"), 1) << log.Text();
    EXPECT_NE(log.Text().find((folder / "librastel.so").string()), std::string::npos);
}

}  // namespace

/*
 * Packs the sample plan with mscompress, passes it to ExpandCompressedPlan and checks the outcome,
 * the path string the call may rewrite, the files left behind and the prompts shown. Pack prepares
 * the input, and FilesIn lists the folder so that a leftover temporary file fails the comparison.
 * Tests that write files use a fresh TempDir. The answers for ScriptedPrompt have to be queued
 * before the call that asks for them.
 */
#include "shell/compressed_plan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::ScriptedPrompt;
using testing_support::TempDir;
using testing_support::WriteFile;

const fs::path kSample = fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

// The sample plan packed by the system's own compressor, as the given name in dir.
std::string Pack(const TempDir& dir, const std::string& name) {
    // The plain copy has a neutral name, so the tool's output is packme_ whatever name the test
    // wants; the rename then gives it the exact letter case under test. If the compressor fails,
    // the rename finds no packme_ and throws, which ends the test.
    WriteFile(dir / "packme", ReadFile(kSample));
    EXPECT_EQ(std::system(("mscompress '" + (dir / "packme").string() + "' >/dev/null 2>&1").c_str()), 0);
    fs::rename(dir / "packme_", dir / name);
    // Removed so that the packed file is all Pack leaves in the folder; the FilesIn comparisons
    // count on that.
    fs::remove(dir / "packme");
    return ReadFile(dir / name);
}

// A set, because directory iteration has no fixed order.
std::set<std::string> FilesIn(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ExpandCompressedPlan, ExpandsBesideThePlanUnderTheNameEndingInZ) {
    TempDir dir;
    const std::string packed = Pack(dir, "A.JX_");
    ASSERT_EQ(packed.substr(0, 4), "SZDD");
    ScriptedPrompt prompt;
    // Not const: on success the call replaces this path with the expanded file's. Only the final
    // underscore changes, so A.JX_ becomes A.JXz and the capitals stay.
    std::string path = (dir / "A.JX_").string();
    const shell::CompressedPlan r = shell::ExpandCompressedPlan(prompt, path);
    EXPECT_EQ(r.outcome, shell::Expansion::Expanded);
    EXPECT_EQ(path, (dir / "A.JXz").string());
    EXPECT_EQ(ReadFile(dir / "A.JXz"), ReadFile(kSample));
    // The packed original has to survive the expansion, and nothing else may remain beside the two
    // files.
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"A.JX_", "A.JXz"}));
    EXPECT_TRUE(prompt.shown.empty());
}

// The expanded plan is a file of the user's like any other: the umask's mode when new, the replaced
// plan's own otherwise; not the private mode of the temporary file it was written to.
TEST(ExpandCompressedPlan, TheExpandedPlanTakesTheModeOfANewFileOrOfThePlanItReplaces) {
    TempDir dir;
    Pack(dir, "A.jx_");
    // The umask belongs to the whole process, so it is pinned here to make the expected mode
    // certain: 0666 without the bits of 022 is 0644.
    const mode_t old = ::umask(022);
    ScriptedPrompt prompt;
    std::string path = (dir / "A.jx_").string();
    ASSERT_EQ(shell::ExpandCompressedPlan(prompt, path).outcome, shell::Expansion::Expanded);
    EXPECT_EQ(fs::status(dir / "A.jxz").permissions(), fs::perms(0644));

    // 0640 differs from the 0644 a new file would get here, so finding it afterwards shows that
    // the mode came from the replaced plan.
    fs::permissions(dir / "A.jxz", fs::perms(0640));
    prompt.answers.push_back(platform::PromptAnswer::Yes);
    // The first call left path naming A.jxz, so it has to point at the packed file again.
    path = (dir / "A.jx_").string();
    ASSERT_EQ(shell::ExpandCompressedPlan(prompt, path).outcome, shell::Expansion::Expanded);
    EXPECT_EQ(fs::status(dir / "A.jxz").permissions(), fs::perms(0640));
    ::umask(old);
}

TEST(ExpandCompressedPlan, AnExistingPlanIsReplacedOnlyWhenTheUserAgrees) {
    for (platform::PromptAnswer answer : {platform::PromptAnswer::No, platform::PromptAnswer::Yes}) {
        TempDir dir;
        Pack(dir, "house.jx_");
        WriteFile(dir / "house.jxz", "the user's later edits");
        ScriptedPrompt prompt;
        prompt.answers.push_back(answer);
        std::string path = (dir / "house.jx_").string();
        const shell::CompressedPlan r = shell::ExpandCompressedPlan(prompt, path);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].buttons, platform::PromptButtons::YesNo);
        EXPECT_NE(prompt.shown[0].text.find((dir / "house.jxz").string()), std::string::npos);
        if (answer == platform::PromptAnswer::No) {
            // Declining the replacement does not discard the work: the plan is expanded into
            // another file in the same folder, named by unnamedSource, and path is emptied so that
            // it no longer names any plan.
            EXPECT_EQ(r.outcome, shell::Expansion::ExpandedUnnamed);
            EXPECT_EQ(path, "");
            EXPECT_EQ(ReadFile(dir / "house.jxz"), "the user's later edits");
            EXPECT_EQ(r.unnamedSource.parent_path(), dir.path());
            EXPECT_EQ(ReadFile(r.unnamedSource), ReadFile(kSample));
        } else {
            EXPECT_EQ(r.outcome, shell::Expansion::Expanded);
            EXPECT_EQ(ReadFile(dir / "house.jxz"), ReadFile(kSample));
            EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"house.jx_", "house.jxz"}));
        }
    }
}

TEST(ExpandCompressedPlan, AFailureLeavesNoFileAndEndsWithTheMessage) {
    TempDir dir;
    const std::string packed = Pack(dir, "cut.jx_");
    // The first half keeps the SZDD signature but lacks the rest of the data.
    WriteFile(dir / "cut.jx_", packed.substr(0, packed.size() / 2));
    WriteFile(dir / "cut.jxz", "kept");
    ScriptedPrompt prompt;
    std::string path = (dir / "cut.jx_").string();
    EXPECT_EQ(shell::ExpandCompressedPlan(prompt, path).outcome, shell::Expansion::Failed);
    // One prompt, although cut.jxz exists: the error is the only message, and the user is not
    // asked about replacing a plan that cannot be expanded.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "「" + path + "」は読み込むことができません。");
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"cut.jx_", "cut.jxz"}));
    EXPECT_EQ(ReadFile(dir / "cut.jxz"), "kept");

    // A missing file and an unwritable folder fail the same way.
    std::string missing = (dir / "none.jx_").string();
    EXPECT_EQ(shell::ExpandCompressedPlan(prompt, missing).outcome, shell::Expansion::Failed);
    std::string nowhere = (dir / "no-folder" / "x.jx_").string();
    EXPECT_EQ(shell::ExpandCompressedPlan(prompt, nowhere).outcome, shell::Expansion::Failed);
}

TEST(ExpandCompressedPlan, OtherNamesAreLeftAlone) {
    ScriptedPrompt prompt;
    // None of these files exists, yet the outcome is NotCompressed and not Failed, so the name
    // alone decides. The jx_ has to be an extension at the very end: "jx_" has no dot, and
    // "a.jx_.bak" ends in something else.
    for (std::string path : {"", "a.jxz", "a.jx_.bak", "jx_"}) {
        const std::string before = path;
        EXPECT_EQ(shell::ExpandCompressedPlan(prompt, path).outcome, shell::Expansion::NotCompressed)
            << before;
        EXPECT_EQ(path, before);
    }
    EXPECT_TRUE(prompt.shown.empty());
}

}  // namespace

/*
 * Checks the rules behind saving a settings file: which names CheckSaveName accepts, in which
 * folder it looks, and what the dialog starts with for a construction method. CheckSaveName takes
 * the name, the chosen folder, a fallback folder and the prompt, and answers the final name, or
 * nothing after a warning. The tests run it on real files in a TempDir and read the messages back
 * from ScriptedPrompt.
 */
#include "design_summary/bukken_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ScriptedPrompt;
using testing_support::TempDir;

TEST(BukkenSave, NamesGetTheExtensionAndEmptyNamesAreRefused) {
    TempDir dir;
    struct Case {
        const char* name;
        std::optional<std::string> accepted;
    };
    // The extension test minds case: abc.BSD is not taken as ending in .bsd and gets a second
    // extension. A bare .bsd counts as no name.
    const Case cases[] = {
        {"abc", "abc.bsd"},     {"abc.BSD", "abc.BSD.bsd"}, {"abc.bsd", "abc.bsd"},
        {".bsd", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        EXPECT_EQ(design_summary::CheckSaveName(c.name, dir.path(), {}, prompt), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_TRUE(prompt.shown.empty()) << c.name;
            EXPECT_FALSE(std::filesystem::exists(dir / *c.accepted)) << "the test file stays behind";
        } else {
            // Asserted, since the next lines read the first message.
            ASSERT_EQ(prompt.shown.size(), 1u) << c.name;
            EXPECT_EQ(prompt.shown[0].text, "ファイル名を入力して下さい。");
            EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Warning);
        }
    }
}

TEST(BukkenSave, AnExistingFileIsLeftAsItIsAndAMissingFolderKeepsTheDialogOpen) {
    TempDir dir;
    testing_support::WriteFile(dir / "ある.bsd", "内容");
    ScriptedPrompt prompt;
    EXPECT_EQ(design_summary::CheckSaveName("ある.bsd", dir.path(), {}, prompt), "ある.bsd");
    // The length is unchanged, so the check did not empty the file.
    EXPECT_EQ(std::filesystem::file_size(dir / "ある.bsd"), std::string("内容").size());

    EXPECT_EQ(design_summary::CheckSaveName("abc", dir / "ない", {}, prompt), std::nullopt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Warning);

    // No folder given: the method's folder, never the root.
    const auto method = dir / "在来工法";
    std::filesystem::create_directories(method);
    testing_support::WriteFile(method / "x.bsd", "");
    EXPECT_EQ(design_summary::CheckSaveName("x", {}, method, prompt), "x.bsd");
    // Still the one warning from the missing folder: the call before added none.
    EXPECT_EQ(prompt.shown.size(), 1u);
}

// A dangling link of the name counts as a name in use: the check creates nothing at its target.
TEST(BukkenSave, ALinkOfTheNameIsNeverWrittenThrough) {
    TempDir dir;
    const auto target = dir / "elsewhere.txt";
    std::filesystem::create_symlink(target, dir / "link.bsd");
    ScriptedPrompt prompt;
    EXPECT_EQ(design_summary::CheckSaveName("link.bsd", dir.path(), {}, prompt), "link.bsd");
    // exists follows links and would see a file made at the target; is_symlink looks at the link
    // itself.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.bsd"));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(BukkenSave, TheMethodChoosesTheProposedNameAndListCaption) {
    EXPECT_EQ(design_summary::SaveDialogStartOf(1).fileTitle, "新規在来設定.bsd");
    EXPECT_EQ(design_summary::SaveDialogStartOf(1).listCaption, "初期設定ファイル一覧 [在来工法]");
    EXPECT_EQ(design_summary::SaveDialogStartOf(2).fileTitle, "新規2x4設定.bsd");
    EXPECT_EQ(design_summary::SaveDialogStartOf(2).listCaption, "初期設定ファイル一覧 [2x4工法]");
    // Method 3 shares the name proposed for 1 but gets no method in brackets.
    EXPECT_EQ(design_summary::SaveDialogStartOf(3).fileTitle, "新規在来設定.bsd");
    EXPECT_EQ(design_summary::SaveDialogStartOf(3).listCaption, "初期設定ファイル一覧");

    // A plan file may hold any method: the list shows 在来工法's folder then.
    const std::filesystem::path data = "/data";
    EXPECT_EQ(design_summary::SaveDialogFolder(data, 2), data / "初期設定" / "2X4工法");
    for (int16_t other : {0, 4, 7, -1})
        EXPECT_EQ(design_summary::SaveDialogFolder(data, other), data / "初期設定" / "在来工法") << other;
}

}  // namespace

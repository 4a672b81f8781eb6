/*
 * Checks the launcher's work on property folders and plan files, with real files in a temporary
 * folder of the test's own. Listing and text functions are called directly and compared with fixed
 * results. Those that create or rename take a ScriptedPrompt, so a refusal shows as a false
 * result, one message in prompt.shown and an unchanged disk. Directory listings come in no fixed
 * order and are sorted before comparing.
 */
#include "launcher/bukken_browser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using testing_support::WriteFile;

TEST(PlanList, OnlyFilesEndingInJxzAreListedWithTheirSizes) {
    testing_support::TempDir dir;
    WriteFile(dir / "Plan.JXZ", std::string(100, 'x'));
    WriteFile(dir / "b.jxz", std::string(2000, 'x'));
    // Near misses: a further ending after .jxz, the letters without a dot, and a folder whose name
    // ends rightly but which is no file.
    WriteFile(dir / "plan.jxz.bak", "x");
    WriteFile(dir / "xjxz", "x");
    fs::create_directories(dir / "folder.jxz");
    std::vector<launcher::PlanEntry> plans = launcher::ListPlans(dir.path());
    // Names compare byte by byte, so the capital P of Plan.JXZ comes before the small b.
    std::sort(plans.begin(), plans.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].name, "Plan.JXZ");
    EXPECT_EQ(plans[0].bytes, 100u);
    EXPECT_EQ(plans[1].name, "b.jxz");
    EXPECT_TRUE(plans[1].modified.isValid());
}

TEST(PlanList, SizesAreWholeKilobytesWithSeparators) {
    // Below 1024 bytes the text stays at 0 KB, even for 1023; above that it rounds, so 1536 bytes,
    // one and a half, read 2 KB. 1263616 is 1234 times 1024.
    const std::pair<std::uintmax_t, const char*> cases[] = {
        {0, "0 KB"},    {100, "0 KB"},         {1023, "0 KB"},
        {1024, "1 KB"}, {2000, "2 KB"},        {10 * 1024, "10 KB"},
        {1536, "2 KB"}, {1263616, "1,234 KB"}, {1024ull * 1234567, "1,234,567 KB"}};
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(launcher::PlanSizeText(bytes), text);
    }
}

TEST(PlanList, DatesAndTheNewFolderName) {
    EXPECT_EQ(launcher::PlanDateText(QDateTime(QDate(2024, 3, 2), QTime(9, 5))), "2024/03/02 09:05");
    // Month first and with dashes; a slash would be refused in a folder name, as the a/b case
    // further down shows.
    EXPECT_EQ(launcher::NewBukkenName(QDate(2024, 3, 2)), "新規物件03-02-2024");
}

TEST(PropertyList, TheRootItemAndTheFoldersUnderTheRoot) {
    testing_support::TempDir dir;
    const fs::path root = dir / "物件";
    fs::create_directories(root / "サンプル住宅");
    fs::create_directories(root / "B 邸");
    WriteFile(root / "plan.jxz", "x");
    std::vector<std::string> folders = launcher::ListBukkenFolders(root);
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::string>{"B 邸", "サンプル住宅"}));
    EXPECT_EQ(launcher::RootItemText(root), "..\\物件");
    // Joining an empty name adds a closing separator and leaves the path without a last name; the
    // text must come out the same.
    EXPECT_EQ(launcher::RootItemText(root / ""), "..\\物件");
    EXPECT_TRUE(launcher::ListBukkenFolders(dir / "missing").empty());
}

TEST(NewPropertyFolder, OnlyAPlainNewNameDirectlyUnderTheRootIsMade) {
    testing_support::TempDir dir;
    const fs::path root = dir / "物件";
    fs::create_directories(root / "existing");
    struct Case {
        const char* name;
        const char* message;  // "" when the folder is made
    };
    const Case cases[] = {
        {"a/b", "ファイル名には次の文字は使えません。"},
        {"a\\b", "ファイル名には次の文字は使えません。"},
        {"..", "同じ名前のフォルダを作成できません　違う名前で新たに作成してください"},
        {".", "同じ名前のフォルダを作成できません　違う名前で新たに作成してください"},
        {"existing", "同じ名前のフォルダを作成できません　違う名前で新たに作成してください"},
        {"新規物件03-02-2024", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedPrompt prompt;
        const size_t before = launcher::ListBukkenFolders(root).size();
        const bool made = launcher::CreateBukkenFolder(root, c.name, prompt);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(made);
            EXPECT_TRUE(prompt.shown.empty());
            EXPECT_TRUE(fs::is_directory(root / c.name));
            continue;
        }
        EXPECT_FALSE(made);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text.substr(0, std::string(c.message).size()), c.message);
        // A folder "a" left under the root by a half-made a/b would raise this count.
        EXPECT_EQ(launcher::ListBukkenFolders(root).size(), before);
    }
    EXPECT_FALSE(fs::exists(dir / "a"));
}

TEST(Rename, NeverOntoAnExistingEntry) {
    testing_support::TempDir dir;
    WriteFile(dir / "a.jxz", "a");
    WriteFile(dir / "b.jxz", "b");
    fs::create_directories(dir / "folder");
    struct Case {
        const char* from;
        const char* to;
        bool renamed;
    };
    // A plain POSIX rename replaces an empty folder without complaint, so the refusal has to come
    // from a check of the target.
    fs::create_directories(dir / "empty");
    // The rename that succeeds comes last: it takes away a.jxz, the source of earlier cases, and
    // makes c.jxz, which gone.jxz must not find taken.
    const Case cases[] = {{"a.jxz", "b.jxz", false},     {"a.jxz", "folder", false},
                          {"folder", "empty", false},    {"a.jxz", "..", false},
                          {"a.jxz", "sub/c.jxz", false}, {"gone.jxz", "c.jxz", false},
                          {"a.jxz", "c.jxz", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        testing_support::ScriptedPrompt prompt;
        EXPECT_EQ(launcher::RenameEntry(dir.path(), c.from, c.to, prompt), c.renamed);
        EXPECT_EQ(prompt.shown.size(), c.renamed ? 0u : 1u);
    }
    EXPECT_EQ(testing_support::ReadFile(dir / "b.jxz"), "b");
    EXPECT_EQ(testing_support::ReadFile(dir / "c.jxz"), "a");
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_directory(dir / "empty"));
}

}  // namespace
}  // namespace launcher_test

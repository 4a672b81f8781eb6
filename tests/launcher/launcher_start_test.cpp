/*
 * Checks what the launcher decides around a start of the editor: the command line it builds, the
 * locale it accepts, the folders it uses, the plan it reopens or rescues and the web addresses it
 * opens. Tests that touch files build their folder afresh in a TempDir, so they share no state.
 * Prompts and starts go to a scripted prompt and a fake starter that record them, so no editor
 * runs. Paths in command lines and ini files are in Windows form, while the results are compared
 * with native paths.
 */
#include "launcher/launcher_start.h"

#include <gtest/gtest.h>

#include "fake_chain.h"
#include "launcher/program_chain.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

TEST(NewPlanSwitch, TheChoiceAndTheUnderlayGiveTheEditorsSwitch) {
    // Rows are the choice, columns the underlay flag: choice 1 with flag 2 gives "-ShitaeSS".
    // Choice 0 with flag 0 has no switch at all.
    const char* expected[2][3] = {{"", "-ShitaeZL", "-ShitaeZS"}, {"-Shikichi", "-ShitaeSL", "-ShitaeSS"}};
    for (int choice = 0; choice < 2; ++choice)
        for (int flag = 0; flag < 3; ++flag) {
            SCOPED_TRACE(testing::Message() << choice << "," << flag);
            EXPECT_EQ(launcher::NewPlanSwitch(choice, flag), expected[choice][flag]);
            const std::string sw = expected[choice][flag];
            // Without a switch the line ends at the program name, with no trailing space.
            EXPECT_EQ(launcher::NewPlanLine(choice, flag),
                      sw.empty() ? "\\kestrum.exe" : "\\kestrum.exe " + sw);
        }
}

// A plan named relative to the working folder goes out absolute, so a name that begins with '-' reaches
// the editor as a plan and not as a switch.
TEST(EditorLine, ThePlanGoesOutAbsolute) {
    // The space in the plan's name is neither quoted nor escaped in the line.
    EXPECT_EQ(launcher::EditorLine("/p/a b.jxz"), "\\kestrum.exe \\p\\a b.jxz");
    const std::string line = launcher::EditorLine("-stylesheet=x.jxz");
    EXPECT_EQ(line, "\\kestrum.exe " +
                        platform::WindowsFromNative((fs::current_path() / "-stylesheet=x.jxz").string()));
    testing_support::TempDir dir;
    MakeProgram(dir.path(), "kestrum");
    // Parsing the line again must give the native path as one single argument, which shows that
    // the change to backslashes is undone on the way to the program.
    const platform::Result<launcher::ChainCommand> parsed = launcher::ParseChainLine(dir.path(), line);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value().arguments,
              std::vector<std::string>{(fs::current_path() / "-stylesheet=x.jxz").string()});
}

TEST(UserLanguage, OnlyAJapaneseLocaleRunsTheLauncher) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        bool japanese;
    };
    // The first value that is neither null nor empty decides, in the order all, messages, lang. So
    // "C" in the first place outweighs a Japanese lang, and two empty strings let "ja" through.
    // The language must match as a whole: "jam" begins with "ja" and is still refused.
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", true},
        {"", "", "ja", true},
        {"ja_JP.eucJP", nullptr, "en_US.UTF-8", true},
        {"C", nullptr, "ja_JP.UTF-8", false},
        {nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", false},
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "jam", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.all ? c.all : "-") << " " << (c.lang ? c.lang : "-"));
        EXPECT_EQ(launcher::IsJapaneseUserLanguage(c.all, c.messages, c.lang), c.japanese);
    }
}

TEST(ProgramFolderWrite, AFolderThatTakesNoFileIsNamedInTheError) {
    testing_support::TempDir dir;
    EXPECT_TRUE(launcher::CheckAdminWrite(dir.path()).ok());
    // The check must leave nothing of its own behind in the folder.
    EXPECT_TRUE(fs::is_empty(dir.path()));
    WriteFile(dir / "file", "x");
    // A path below a regular file can't be written by any user, root included, so the refusal does
    // not depend on the permissions the test runs with.
    const platform::Status refused = launcher::CheckAdminWrite(dir / "file" / "program");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find((dir / "file" / "program").string()), std::string::npos);
}

TEST(BukkenRoot, TheEditorsPathWhenItIsAFolderElseThePropertyFolderOfTheProgram) {
    testing_support::TempDir dir;
    const fs::path ini = dir / "kestrum.ini";
    // Without an ini file the folder beside it is the answer.
    EXPECT_EQ(launcher::ReadBukkenRoot(dir.path()), dir / "物件");
    fs::create_directories(dir / "elsewhere" / "物件 A");
    ASSERT_TRUE(platform::IniSet(ini, "EnvSave", "BukkenPath",
                                 platform::WindowsFromNative((dir / "elsewhere" / "物件 A").string())));
    EXPECT_EQ(launcher::ReadBukkenRoot(dir.path()), dir / "elsewhere" / "物件 A");
    // A configured path that is no existing folder is passed over, not created.
    ASSERT_TRUE(
        platform::IniSet(ini, "EnvSave", "BukkenPath", platform::WindowsFromNative((dir / "gone").string())));
    EXPECT_EQ(launcher::ReadBukkenRoot(dir.path()), dir / "物件");

    // Set up only now, so the text checked below comes from the read of the damaged ini and not
    // from the reads before it.
    platform::LogCapture log;
    // The length is given because a plain C string would end at the NUL, and the damaged value
    // would never reach the file.
    WriteFile(ini, std::string("[EnvSave]\r\nBukkenPath=\0\x01\x02", 23));
    EXPECT_EQ(launcher::ReadBukkenRoot(dir.path()), dir / "物件");
    EXPECT_NE(log.Text().find("kestrum.ini"), std::string::npos);
}

TEST(BukkenRoot, ARootThatCanNeitherBeEnteredNorMadeIsNamed) {
    testing_support::TempDir dir;
    // A missing folder is made and counts as success.
    EXPECT_TRUE(launcher::EnsureBukkenRoot(dir / "物件").ok());
    EXPECT_TRUE(fs::is_directory(dir / "物件"));
    WriteFile(dir / "file", "x");
    // The parent is a regular file, so the folder can be neither entered nor made; the message has
    // to carry the full path.
    const platform::Status refused = launcher::EnsureBukkenRoot(dir / "file" / "物件");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find((dir / "file" / "物件").string()), std::string::npos);
}

TEST(ContinueLastEdit, ThePlanSavedLastOrTheReasonWhyNot) {
    testing_support::TempDir dir;
    // The result carries either a message or a command line: in the three states tested here, no
    // entry, a missing plan and a present plan, one of them is empty.
    EXPECT_EQ(launcher::ContinueLastEditChoice(dir.path()).message, "前回の編集がありませんでした。");
    EXPECT_TRUE(launcher::ContinueLastEditChoice(dir.path()).line.empty());

    const fs::path plan = dir / "物件" / "a b" / "plan.jxz";
    ASSERT_TRUE(platform::IniSet(dir / "kestmenu.ini", "File", "ZumenFile1",
                                 platform::WindowsFromNative(plan.string())));
    const launcher::LastEdit missing = launcher::ContinueLastEditChoice(dir.path());
    EXPECT_TRUE(missing.line.empty());
    const size_t open = missing.message.find("ファイル'");
    ASSERT_EQ(open, 0u);
    // The size is in bytes, not characters: in UTF-8 the four katakana take 12 bytes and the quote
    // one, so the path starts at byte 13. It runs up to the next quote and must be the native
    // path, although the ini holds the Windows form.
    const size_t start = std::string_view("ファイル'").size();
    EXPECT_EQ(missing.message.substr(start, missing.message.find('\'', start) - start), plan.string());
    EXPECT_NE(missing.message.find("'\r\nは存在しません｡\r\n削除または移動された可能性があります。"),
              std::string::npos);

    // The ini entry stays as it was; the file's existence alone turns the message into a command
    // line.
    WriteFile(plan, "plan");
    const launcher::LastEdit present = launcher::ContinueLastEditChoice(dir.path());
    EXPECT_TRUE(present.message.empty());
    EXPECT_EQ(present.line, "\\kestrum.exe " + platform::WindowsFromNative(plan.string()));
}

TEST(RescueBackupPlan, AnEarlierRescuedPlanIsKeptBesideTheNewOne) {
    testing_support::TempDir dir;
    MakeProgram(dir.path(), "kestrum");
    // The plain name and number 2 are taken, so the rescued plan must get number 3, the first free
    // one. Distinct contents show below that neither earlier plan was overwritten.
    WriteFile(dir / "バックアップ.jxz", "earlier");
    WriteFile(dir / "バックアップ(2).jxz", "earlier still");
    WriteFile(dir / "バックアップ.bak", "backup");
    FakeWindow window;
    FakeStarter starter(&window);
    testing_support::ScriptedPrompt prompt;
    prompt.answers = {platform::PromptAnswer::Yes};
    launcher::ChainServices chain{dir.path(), starter, window, prompt};
    EXPECT_TRUE(launcher::RescueBackupPlan(chain));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "救出された図面データがあります。\r\nこの図面を開きますか？");
    EXPECT_EQ(prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_EQ(ReadFile(dir / "バックアップ.jxz"), "earlier");
    EXPECT_EQ(ReadFile(dir / "バックアップ(2).jxz"), "earlier still");
    EXPECT_EQ(ReadFile(dir / "バックアップ(3).jxz"), "backup");
    // The backup is moved, not copied, so it isn't offered a second time.
    EXPECT_FALSE(fs::exists(dir / "バックアップ.bak"));
    ASSERT_EQ(starter.starts.size(), 1u);
    // The editor is started on the new name, not on the backup or an earlier rescued plan.
    EXPECT_EQ(starter.starts[0].arguments, std::vector<std::string>{(dir / "バックアップ(3).jxz").string()});
}

TEST(RescueBackupPlan, NoBackupOrANoLeavesEverythingAsItIs) {
    testing_support::TempDir dir;
    MakeProgram(dir.path(), "kestrum");
    FakeWindow window;
    FakeStarter starter(&window);
    testing_support::ScriptedPrompt prompt;
    launcher::ChainServices chain{dir.path(), starter, window, prompt};
    // With no backup there is nothing to ask, so the call returns false without a prompt.
    EXPECT_FALSE(launcher::RescueBackupPlan(chain));
    EXPECT_TRUE(prompt.shown.empty());
    WriteFile(dir / "バックアップ.bak", "backup");
    prompt.answers = {platform::PromptAnswer::No};
    EXPECT_FALSE(launcher::RescueBackupPlan(chain));
    // The count covers both calls, so the one prompt belongs to the second.
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_TRUE(fs::exists(dir / "バックアップ.bak"));
    EXPECT_FALSE(fs::exists(dir / "バックアップ.jxz"));
    EXPECT_TRUE(starter.starts.empty());
}

TEST(ConvertOffer, OnlyAMemberOfTheListingNetworkSeesTheConverter) {
    testing_support::TempDir dir;
    platform::SettingsStore settings(dir / "settings.ini");
    // A store with nothing saved means no offer; the same object must give the new answer once a
    // member is saved.
    EXPECT_FALSE(launcher::IsReinsConvertOffered(settings));
    ASSERT_TRUE(settings.Save("Qelmo", "REINS", "member", "1234"));
    EXPECT_TRUE(launcher::IsReinsConvertOffered(settings));
}

TEST(WebPages, OnlyHttpAndHttpsPagesOpen) {
    struct Case {
        const char* address;
        bool web;
    };
    const Case cases[] = {{"https://www.example.jp/support/", true},
                          {"http://example.jp", true},
                          {"HTTPS://example.jp/a?b=c", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"www.example.jp", false},
                          {"", false},
                          {"https://", false},
                          {"ftp://example.jp/", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(launcher::IsWebAddress(c.address), c.web);
    }
    // An address that is not a web page is reported as not opened.
    EXPECT_FALSE(launcher::OpenWebPage("file:///etc/passwd"));
}

TEST(WebPages, TheIniNamesThePagesElseTheProductsOwn) {
    testing_support::TempDir dir;
    // The built-in addresses are held only to being web pages, so they can change without touching
    // this test.
    EXPECT_TRUE(launcher::IsWebAddress(launcher::HomePageAddress(dir.path())));
    EXPECT_TRUE(launcher::IsWebAddress(launcher::SupportPageAddress(dir.path())));
    ASSERT_TRUE(platform::IniSet(dir / "kestmenu.ini", "Internet", "SupportURL",
                                 std::string("https://example.jp/up")));
    EXPECT_EQ(launcher::SupportPageAddress(dir.path()), "https://example.jp/up");
}

}  // namespace
}  // namespace launcher_test

/*
 * Runs launcher chain lines against a scratch folder of made-up programs and checks what is
 * started, shown and deleted. The ChainLine case calls the line parser by itself, while the
 * ChainTest cases drive the whole loop with a fake starter, a fake window and a scripted prompt in
 * its services. What a started program does is played by a function that may write chain.dat,
 * which is how the next line reaches the loop. Hides, runs and shows land in one event list, so
 * their order can be compared.
 */
#include "launcher/program_chain.h"

#include <gtest/gtest.h>

#include "fake_chain.h"
#include "platform/text_codec.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using testing_support::WriteFile;

struct LineCase {
    const char* line;
    const char* program;  // "" when the line is refused
    std::vector<std::string> arguments;
};

TEST(ChainLine, NamesOnlyAnExecutableOfTheProgramFolderAndHandsTheRestOnAsOneArgument) {
    testing_support::TempDir dir;
    const fs::path folder = dir / "program";
    MakeProgram(folder, "kestrum");
    // Programs named x stand both below and above the folder, so \sub\x.exe and \..\x.exe are
    // refused for where they point and not because nothing is there.
    MakeProgram(folder / "sub", "x");
    MakeProgram(dir.path(), "x");
    WriteFile(folder / "readme", "not a program");
    // The first line shows the argument kept whole in spite of its spaces, with backslashes turned
    // into slashes. A bare program name gives an empty argument list, not a list of one empty
    // string.
    const LineCase cases[] = {
        {"\\kestrum.exe \\home\\u\\物件\\a b\\plan 1.jxz", "kestrum", {"/home/u/物件/a b/plan 1.jxz"}},
        {"\\kestrum.exe -ShitaeZL", "kestrum", {"-ShitaeZL"}},
        {"\\kestrum.exe", "kestrum", {}},
        {"\\KESTRUM.EXE", "", {}},
        {"\\..\\x.exe", "", {}},
        {"\\sub\\x.exe", "", {}},
        {"\\missing.exe", "", {}},
        {"\\readme.exe", "", {}},
        {"kestrum.exe", "", {}},
        {"\\", "", {}},
        {"", "", {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        const platform::Result<launcher::ChainCommand> command = launcher::ParseChainLine(folder, c.line);
        if (std::string(c.program).empty()) {
            EXPECT_FALSE(command.ok());
            continue;
        }
        ASSERT_TRUE(command.ok()) << command.error().message;
        EXPECT_EQ(command.value().program, folder / c.program);
        EXPECT_EQ(command.value().arguments, c.arguments);
    }
}

class ChainTest : public ::testing::Test {
  protected:
    ChainTest() : starter(&window) {
        MakeProgram(folder, "kestrum");
        MakeProgram(folder, "Pelmor");
    }
    // The chain file holds CP932 bytes, so the UTF-8 literals of the tests are converted before
    // writing.
    void WriteChain(const std::string& utf8) { WriteFile(folder / "chain.dat", platform::ToCp932(utf8)); }
    void Run(const std::string& line) {
        launcher::ChainServices services{folder, starter, window, prompt};
        launcher::RunChain(services, line);
    }

    // The order of these members matters: folder is built from dir, and starter keeps to the
    // window declared before it. The directory is also the last to go.
    testing_support::TempDir dir;
    fs::path folder = dir / "program";
    FakeWindow window;
    FakeStarter starter;
    testing_support::ScriptedPrompt prompt;
};

TEST_F(ChainTest, AChainFileLeftBeforeTheFirstProgramIsDeletedUnread) {
    WriteChain("\\Pelmor.exe x\r\n");
    Run("\\kestrum.exe -Shikichi");
    // Pelmor exists and could run, so a single start shows that the leftover line was not
    // followed.
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].arguments, std::vector<std::string>{"-Shikichi"});
    EXPECT_FALSE(fs::exists(folder / "chain.dat"));
    EXPECT_EQ(window.events, (std::vector<std::string>{"hide", "run kestrum", "show"}));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(ChainTest, TheProgramTheEditorChainsRunsWhileTheLauncherStaysHidden) {
    starter.programs = {[this] { WriteChain("\\Pelmor.exe \\home\\u\\物件\\新 邸\\plan.jxx\r\n"); }};
    Run("\\kestrum.exe \\home\\u\\plan.jxz");
    ASSERT_EQ(starter.starts.size(), 2u);
    EXPECT_EQ(starter.starts[1].program, folder / "Pelmor");
    EXPECT_EQ(starter.starts[1].arguments, std::vector<std::string>{"/home/u/物件/新 邸/plan.jxx"});
    EXPECT_FALSE(starter.starts[0].windowShown);
    EXPECT_FALSE(starter.starts[1].windowShown);
    // The window is hidden again before the second start, and shown once, when no further line is
    // left.
    EXPECT_EQ(window.events, (std::vector<std::string>{"hide", "run kestrum", "hide", "run Pelmor", "show"}));
    EXPECT_FALSE(fs::exists(folder / "chain.dat"));
}

TEST_F(ChainTest, AProgramThatIsNoneOfTheFolderShowsTheLauncherAndThenTheMessage) {
    struct Case {
        const char* name;
        std::function<void()> first;  // what the first program does
        const char* line;
        size_t starts;
    };
    const Case cases[] = {
        {"missing", {}, "\\nothere.exe", 0},
        {"chained outside", [this] { WriteChain("\\..\\x.exe\r\n"); }, "\\kestrum.exe", 1},
        {"chained below", [this] { WriteChain("\\sub\\x.exe a\r\n"); }, "\\kestrum.exe", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own window, starter and prompt, so that no events or messages carry
        // over; only the folder is shared.
        FakeWindow shown;
        FakeStarter runs(&shown);
        runs.programs = {c.first};
        testing_support::ScriptedPrompt told;
        launcher::ChainServices services{folder, runs, shown, told};
        launcher::RunChain(services, c.line);
        EXPECT_EQ(runs.starts.size(), c.starts);
        ASSERT_EQ(told.shown.size(), 1u);
        EXPECT_EQ(told.shown[0].text, "プログラムが見つかりません");
        EXPECT_EQ(told.shown[0].icon, platform::PromptIcon::Error);
        EXPECT_EQ(shown.events.back(), "show");
        EXPECT_TRUE(shown.shown);
    }
}

TEST_F(ChainTest, AProgramThatCannotStartEndsTheChainWithTheMessage) {
    starter.startable = false;
    Run("\\kestrum.exe");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "プログラムが見つかりません");
    EXPECT_TRUE(window.shown);
}

// The parser refuses an empty line, yet here no message may appear: the loop has to tell "nothing
// chained" from "a bad line". A lone CR LF counts as empty too.
TEST_F(ChainTest, AnEmptyChainFileEndsTheChainQuietly) {
    for (const char* content : {"", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(content));
        FakeWindow shown;
        FakeStarter runs(&shown);
        runs.programs = {[this, content] { WriteChain(content); }};
        testing_support::ScriptedPrompt told;
        launcher::ChainServices services{folder, runs, shown, told};
        launcher::RunChain(services, "\\kestrum.exe");
        EXPECT_EQ(runs.starts.size(), 1u);
        EXPECT_TRUE(told.shown.empty());
        EXPECT_TRUE(shown.shown);
    }
}

}  // namespace
}  // namespace launcher_test

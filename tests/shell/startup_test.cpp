/*
 * Drives the start-up from a command line to an opened plan, an empty one or an early end, and
 * checks the recorded window calls, the prompts, the plan and the files on disk. Each case gets
 * its own ProgramFolder in a temporary directory; settings, plans and prompt answers have to be in
 * place before the start, which reads them. An ended start is recognised by its calls stopping
 * after the title. Only the second-start test shares an instance folder between two programs.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "editor/editor_state.h"
#include "model/element_store.h"
#include "platform/byte_stream.h"
#include "startup_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;
using shell_test::ProgramFolder;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Tests copy or read this plan and work in the temporary folder, so the one in the source tree
// stays as it is.
const fs::path kSampleHouse =
    fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

// Compared as a whole, so order and absence count too; a plan named on the line adds "open"
// between "show" and "fit".
const std::vector<std::string> kInteractiveCalls = {"title Varnello", "load", "menus", "show", "fit"};

// A set, because a directory is listed in no fixed order.
std::set<std::string> FilesInFolder(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(Startup, AloneItStartsAnEmptyNewPlanWithTheSettingsRead) {
    shell_test::GuiApp();
    ProgramFolder p;
    WriteFile(p.dir / "kestrum.ini", "[EnvSave]\r\nBackupMinuts=7\r\n");
    WriteFile(p.dir / "data" / "grid.txt", "1000\r\n0,0\r\n 1\r\n 2\r\n910\r\n0,0\r\n 1\r\n");
    WriteFile(p.dir / "keisan.txt", ReadFile(fs::path(KEST_SOURCE_DIR) / "data" / "keisan.txt"));
    // Replaces the fixture's whole file, so the wall thickness is written again. The text is
    // encoded as CP932 because the formula contains Japanese.
    WriteFile(p.dir / "data" / "Heimen.ini",
              platform::ToCp932("[Default]\r\nKabeatu=125\r\n[PROGRAM]\r\njyousuu=床面積/1.62\r\n"));
    EXPECT_EQ(p.Start(""), shell::StartOutcome::Interactive);
    EXPECT_EQ(p.windows.calls, kInteractiveCalls);
    // The fixture starts both the path and the caption as "(unset)", so an empty path here was
    // written by the start.
    EXPECT_EQ(p.FileName(), "");
    EXPECT_EQ(p.Caption(), "新規");
    const model::App& app = p.run.app;
    EXPECT_EQ(app.dataFolder, p.dir / "data");
    EXPECT_EQ(app.textFolder, p.dir / "texture");
    EXPECT_EQ(app.dataFolderCanon, (p.dir / "data").string());
    EXPECT_EQ(app.heimen.KabeWidth, 125);
    // Half of 125, with the fraction cut.
    EXPECT_EQ(app.heimen.KabeHalfWidth, 62);
    EXPECT_EQ(app.env.AutoSaveInterval, 7);
    EXPECT_GT(p.run.formulas.symbols.count, 0);
    EXPECT_EQ(p.run.plan.grid.GridModule, 1000);  // the first type of grid.txt
    EXPECT_EQ(p.run.formulas.JyousuFormula, "床面積/1.62");
    EXPECT_TRUE(app.sheetMenusHidden);
    EXPECT_EQ(app.startDir, fs::current_path());
    EXPECT_EQ(p.run.engine.EngineDbPath, p.dir / "data" / "jx_Engine3.mfl");
    EXPECT_TRUE(p.run.engine.mainConnection.has_value());
    EXPECT_EQ(p.run.startGridModule, 1000);
    EXPECT_TRUE(p.prompt.shown.empty());
}

TEST(Startup, ANamedPlanOpensCaptionedWithItsName) {
    shell_test::GuiApp();
    ProgramFolder p;
    fs::copy_file(kSampleHouse, p.dir / "サンプル住宅.jxz");
    const std::string path = (p.dir / "サンプル住宅.jxz").string();
    ASSERT_EQ(p.Start("-DEBUG -abo " + path), shell::StartOutcome::Interactive);
    EXPECT_EQ(p.windows.calls,
              (std::vector<std::string>{"title Varnello", "load", "menus", "show", "open", "fit"}));
    EXPECT_EQ(p.FileName(), path);
    EXPECT_EQ(p.Caption(), "サンプル住宅.jxz");
    EXPECT_NE(p.run.plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    EXPECT_EQ(p.run.plan.BukkenData.Texts[0], "サンプル邸新築工事");
    EXPECT_TRUE(p.run.app.debugMode);
    EXPECT_TRUE(p.run.app.aboSwitch);
    EXPECT_FALSE(p.windows.workFormShown);  // "-DEBUG" among other words
}

TEST(Startup, TheWorkWindowShowsOnlyForTheWholeLineDebug) {
    shell_test::GuiApp();
    ProgramFolder p;
    ASSERT_EQ(p.Start("-DEBUG"), shell::StartOutcome::Interactive);
    EXPECT_TRUE(p.windows.workFormShown);
    EXPECT_TRUE(p.run.app.debugMode);
}

// The 0-based offset of the version block (a block the header places) in a written plan file.
size_t VersionTagOffset(const std::string& bytes) {
    // Block offsets are 4-byte little-endian numbers from byte 2 of the file; entry 17 therefore
    // lies at byte 2 + 68 = 70. They count from 1, hence the subtraction.
    return static_cast<size_t>(platform::LoadLittle<uint32_t>(bytes.data() + 2 + 4 * 17)) - 1;
}

// The plan of the command line, named relative to the current folder, opens through the plan
// window's open command: select mode, the newer-version question, the snap buttons of its grid and
// the fit; its path is whole, so that a save proposes its folder and name.
TEST(Startup, TheNamedPlanOpensThroughTheOpenCommand) {
    shell_test::GuiApp();
    struct Case {
        PromptAnswer answer;
        const char* caption;
        bool pathKept;
    };
    // Yes takes the newer file as a new plan without a path; No keeps it tied to its file.
    for (const Case& c :
         {Case{PromptAnswer::Yes, "新規（house.jxz）", false}, Case{PromptAnswer::No, "house.jxz", true}}) {
        ProgramFolder p;
        std::string bytes = ReadFile(kSampleHouse);
        // The byte changed lies two bytes into the version block; 29 there is enough to bring up
        // the newer-version question.
        const size_t version = VersionTagOffset(bytes) + 2;
        bytes[version] = 29;
        const fs::path house = p.dir / "house.jxz";
        WriteFile(house, bytes);
        p.prompt.answers.push_back(c.answer);
        // The line holds a relative path, while the name expected below is the absolute one.
        ASSERT_EQ(p.Start(fs::relative(house).string()), shell::StartOutcome::Interactive);
        ASSERT_EQ(p.prompt.shown.size(), 1u);
        EXPECT_NE(p.prompt.shown[0].text.find("新しいバージョンの図面ファイルです。"), std::string::npos);
        EXPECT_EQ(p.Caption(), c.caption);
        EXPECT_EQ(p.FileName(), c.pathKept ? house.string() : "");
        EXPECT_EQ(p.editor.CurState, editor::EditorState::StateSelect);
        EXPECT_TRUE(p.planView.Logged("grid buttons"));
        EXPECT_TRUE(p.planView.Logged("fit"));
        EXPECT_EQ(p.run.plan.BukkenData.Texts[0], "サンプル邸新築工事");

        // A plan taken as new asks for a name and leaves the file; one kept proposes its own.
        if (c.pathKept) {
            // The chooser ends cancelled, so nothing is saved, but it records the name and folder
            // it was offered; the name comes without its extension.
            EXPECT_EQ(shell::CmdFileSaveAs(p.window), shell::kSaveChooserCancelled);
            ASSERT_EQ(p.prompt.choosers.size(), 1u);
            EXPECT_EQ(p.prompt.choosers[0].fileName, (p.dir / "house").string());
            EXPECT_EQ(p.prompt.choosers[0].folder, p.dir.path().string());
        } else {
            EXPECT_FALSE(shell::CmdFileSave(p.window));
            EXPECT_EQ(p.prompt.choosers.size(), 1u);
        }
        // Neither save attempt may touch the file, so it still holds the altered version byte.
        EXPECT_EQ(ReadFile(house), bytes);
    }
}

TEST(Startup, PlansThatDoNotOpen) {
    shell_test::GuiApp();
    {
        // The reader says why; the window holds a new plan.
        ProgramFolder p;
        const std::string missing = (p.dir / "なし.jxz").string();
        ASSERT_EQ(p.Start(missing), shell::StartOutcome::Interactive);
        EXPECT_EQ(p.FileName(), "");
        EXPECT_EQ(p.Caption(), "新規");
        ASSERT_EQ(p.prompt.shown.size(), 1u);
        EXPECT_EQ(p.prompt.shown[0].icon, platform::PromptIcon::Error);
    }
    {
        // A backup named on the command line is not opened.
        ProgramFolder p;
        // The trailing spaces must not hide the .bak ending. Unlike the missing file above, a
        // backup brings no message, only its own caption.
        ASSERT_EQ(p.Start((p.dir / "バックアップ.bak").string() + "  "), shell::StartOutcome::Interactive);
        EXPECT_EQ(p.FileName(), "");
        EXPECT_EQ(p.Caption(), "新規(バックアップ)");
        EXPECT_TRUE(p.prompt.shown.empty());
    }
}

TEST(Startup, EndsWithoutWindows) {
    shell_test::GuiApp();
    {
        // A 3-D print request, letters in any case.
        ProgramFolder p;
        // The request is recognised although its ending is in capitals and followed by spaces, and
        // the start ends before the plan window is loaded.
        EXPECT_EQ(p.Start("-po2 /a/b/house.TDD  "), shell::StartOutcome::Ended);
        EXPECT_EQ(p.windows.calls, (std::vector<std::string>{"title Varnello"}));
    }
    {
        // Without the print mode the same name is just a plan that does not open.
        ProgramFolder p;
        EXPECT_EQ(p.Start("/a/b/house.tdd"), shell::StartOutcome::Interactive);
    }
    {
        ProgramFolder p;
        // The literal is split because "A" is a hex digit and would otherwise be read as part of
        // the \x33 escape. The file stops after nine bytes, so there is nothing to expand.
        WriteFile(p.dir / "bad.jx_",
                  "SZDD\x88\xf0\x27\x33"
                  "A");
        EXPECT_EQ(p.Start((p.dir / "bad.jx_").string()), shell::StartOutcome::Ended);
        EXPECT_EQ(p.windows.calls, (std::vector<std::string>{"title Varnello"}));
        ASSERT_EQ(p.prompt.shown.size(), 1u);
        EXPECT_NE(p.prompt.shown[0].text.find("は読み込むことができません。"), std::string::npos);
    }
}

TEST(Startup, AnExpansionTheUserKeepsApartOpensUnnamed) {
    shell_test::GuiApp();
    ProgramFolder p;
    const fs::path plans = p.dir / "plans";
    WriteFile(plans / "packme", ReadFile(kSampleHouse));
    // The compressor has to be installed, or the assertion stops the test. It writes packme_
    // beside its input; renaming that and removing the input leaves only the compressed plan.
    ASSERT_EQ(std::system(("mscompress '" + (plans / "packme").string() + "' >/dev/null 2>&1").c_str()), 0);
    fs::rename(plans / "packme_", plans / "house.jx_");
    fs::remove(plans / "packme");
    // The name the expansion would take is already in use by other content. The queued No keeps
    // that file, so the plan opens from the expansion but without a path.
    WriteFile(plans / "house.jxz", "mine");
    p.prompt.answers.push_back(platform::PromptAnswer::No);
    ASSERT_EQ(p.Start((plans / "house.jx_").string()), shell::StartOutcome::Interactive);
    EXPECT_EQ(p.FileName(), "");
    EXPECT_EQ(p.Caption(), "新規");
    EXPECT_EQ(p.run.plan.BukkenData.Texts[0], "サンプル邸新築工事");
    // The exact set of names also shows that no temporary expansion is left in the folder.
    EXPECT_EQ(FilesInFolder(plans), (std::set<std::string>{"house.jx_", "house.jxz"}));
    EXPECT_EQ(ReadFile(plans / "house.jxz"), "mine");
}

TEST(Startup, AnUnderlayStartOpensTheEditorOnItsSlotOnceAndOffersTheModuleOf910) {
    shell_test::GuiApp();
    struct Case {
        const char* line;
        const char* call;
    };
    // Loading wins over scanning; the last switch names the slot.
    const Case cases[] = {{"-ShitaeZL", "underlay editor 'Load' 1"},
                          {"-ShitaeSS", "underlay editor 'Scan' 0"},
                          {"-ShitaeZS -ShitaeSL", "underlay editor 'Load' 0"}};
    // In the last case the first word asks for a scan in slot 1 and the second for a load in slot
    // 0; loading wins and the slot comes from the later word, giving 'Load' 0.
    for (const Case& c : cases) {
        ProgramFolder p;
        // The underlay's start step on the window's editor, as the program registers it.
        p.editor.plugins = &p.run.plugins;
        ASSERT_EQ(p.Start(c.line), shell::StartOutcome::Interactive);
        EXPECT_EQ(std::count(p.planView.log.begin(), p.planView.log.end(), c.call), 1) << c.line;
        EXPECT_EQ(p.run.startGridModule, 910) << c.line;
        // The request reads false once the start is over, in keeping with the single editor call
        // counted above.
        EXPECT_FALSE(p.run.commandLine.StartShitaeLoad) << c.line;
    }
    // For contrast, a site plan switch leaves the module at 1000 and not 910.
    ProgramFolder p;
    ASSERT_EQ(p.Start("-Shikichi"), shell::StartOutcome::Interactive);
    EXPECT_FALSE(p.run.commandLine.StartSitePlan);
    EXPECT_EQ(p.run.startGridModule, 1000);
}

TEST(Startup, ASecondStartShowsTheMessageRaisesTheFirstAndChangesNoFile) {
    shell_test::GuiApp();
    ProgramFolder first;
    // Kept in the test's own scope because ProgramFolder::Start would destroy its instance on
    // returning, and the first program must still hold the folder while the others start.
    platform::SingleInstance firstInstance(first.dir / "instance");
    ASSERT_EQ(shell::Main(first.run, "", first.windows, firstInstance), shell::StartOutcome::Interactive);

    struct Case {
        const char* switches;
        bool plan;
    } cases[] = {{"", true}, {"-m -ShitaeZL ", true}, {"-DEBUG", false}};
    for (const Case& c : cases) {
        const char* switches = c.switches;
        ProgramFolder second;
        const fs::path plans = second.dir / "plans";
        // The .jx_ ending calls for expansion, but the content is not compressed. A second start
        // that got as far as the plan would show another message or change the folder.
        WriteFile(plans / "house.jx_", "plain, not compressed");
        const std::set<std::string> before = FilesInFolder(plans);
        // Takes the first program's instance folder, with everything else from its own; this is
        // what makes it a second copy.
        platform::SingleInstance secondInstance(first.dir / "instance");
        // The path is joined on directly, so a non-empty switch text has to end in a space of its
        // own.
        const std::string line = std::string(switches) + (c.plan ? (plans / "house.jx_").string() : "");
        // The first program lives through all the cases and its count keeps growing, so each case
        // compares with the count before it.
        const int raisedBefore = first.windows.raised;
        EXPECT_EQ(shell::Main(second.run, line, second.windows, secondInstance), shell::StartOutcome::Ended);
        ASSERT_EQ(second.prompt.shown.size(), 1u) << switches;
        EXPECT_EQ(second.prompt.shown[0].text, "複数の図面を起動することはできません。");
        EXPECT_EQ(second.prompt.shown[0].icon, platform::PromptIcon::Warning);
        EXPECT_EQ(second.windows.calls, (std::vector<std::string>{"title Varnello"}));
        EXPECT_EQ(FilesInFolder(plans), before);
        // The request to raise travels over the instance socket and is handled in the first
        // program's event loop, which has to run here.
        EXPECT_TRUE(shell_test::ProcessEventsUntil([&] { return first.windows.raised > raisedBefore; }))
            << switches;
    }
}

// What a killed copy leaves: a lock naming a process that no longer lives and a socket file that
// nothing listens on.
void LeaveStaleInstance(const fs::path& folder) {
    fs::create_directories(folder);
    // The process number is above the Linux maximum of 4194304, so no running process can own the
    // lock.
    WriteFile(folder / "instance.lock", "2147480000\nkestrum\n\n");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder / "instance.socket").string();
    // The path buffer of a socket address has a fixed size; the strict comparison leaves room for
    // the terminating zero copied below.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Binding creates the socket file. With no listen, and no unlink after the close, the file
    // remains but refuses connections.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(fs::exists(folder / "instance.socket"));
}

TEST(Startup, WhatAKilledCopyLeftDoesNotBlockAStart) {
    shell_test::GuiApp();
    ProgramFolder p;
    // Has to come before Start, and in the same "instance" folder that Start opens.
    LeaveStaleInstance(p.dir / "instance");
    ASSERT_EQ(p.Start(""), shell::StartOutcome::Interactive);
    // The message about a second copy did not appear, so the leftovers were not taken for a
    // running program.
    EXPECT_TRUE(p.prompt.shown.empty());
}

}  // namespace

// The work window of start-up and the open requests the frame takes: opened as the File menu opens a
// plan, refused while a modal dialog is open.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <filesystem>

#include "forms_fixture.h"
#include "shell/forms/frame_startup.h"
#include "shell/startup.h"
#include "summary/engine_template.h"
#include "support/on_modal.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSamplePlan =
    fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

struct StartedFrame {
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings{dir / "settings.ini"};
    std::unique_ptr<shell::EditorRun> run;
    std::unique_ptr<shell::FrameStartup> windows;
    std::unique_ptr<platform::SingleInstance> instance;

    // The switches, then the plan a.jxz unless the line is the switches alone.
    explicit StartedFrame(const std::string& switches, bool withPlan = true) {
        testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\n");
        const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
        fs::create_directories(dir / "data");
        EXPECT_TRUE(summary::BuildEngineTemplate({sql / "00_schema.sql", sql / "10_rooms.sql"},
                                                 dir / "data" / "jx_Engine3.ebf"));
        fs::copy_file(kSamplePlan, dir / "a.jxz");
        fs::copy_file(kSamplePlan, dir / "b.jxz");
        const std::string line = withPlan ? switches + (dir / "a.jxz").string() : switches;
        run = std::make_unique<shell::EditorRun>(prompt, settings);
        run->app.programFolder = dir.path();
        windows = std::make_unique<shell::FrameStartup>(*run);
        instance = std::make_unique<platform::SingleInstance>(dir / "instance");
        EXPECT_EQ(shell::Main(*run, line, *windows, *instance), shell::StartOutcome::Interactive);
    }
};

// Shown only when the whole line is "-DEBUG"; the switch among other words, or in small letters,
// leaves it hidden.
TEST(WorkForm, LoadedHiddenAndShownByTheDebugSwitch) {
    shell_forms_test::App();
    struct Case {
        const char* line;
        bool shown;
    } const cases[] = {
        {"", false}, {"-DEBUG", true}, {"-DEBUG -m", false}, {"-m -DEBUG", false}, {"-debug", false}};
    for (const Case& c : cases) {
        // A start without a plan offers the grid chooser; it is closed.
        testing_support::OnModal<QDialog>([](QDialog& chooser) { chooser.reject(); });
        StartedFrame f(c.line, false);
        shell::WorkForm* work = f.windows->Work();
        ASSERT_NE(work, nullptr);
        EXPECT_EQ(work->isVisible(), c.shown) << c.line;
        EXPECT_EQ(f.run->app.debugMode, std::string_view(c.line) != "") << c.line;
        EXPECT_EQ(work->windowTitle(), QStringLiteral("ワーク"));
        EXPECT_EQ(work->Label1->text(), QStringLiteral("DDE用"));
        EXPECT_TRUE(work->Label1->isHidden());
    }
}

TEST(WorkForm, AnOpenRequestWaitsForNoModalDialog) {
    shell_forms_test::App();
    StartedFrame f("");
    const size_t before = f.prompt.shown.size();
    QDialog dialog(&f.windows->Frame());
    dialog.setModal(true);
    QTimer::singleShot(0, &dialog, [&] {
        f.windows->OpenRequested(f.dir / "b.jxz");
        dialog.reject();
    });
    dialog.exec();
    ASSERT_EQ(f.prompt.shown.size(), before + 1);
    EXPECT_EQ(f.prompt.shown.back().text, "作業中のため図面読み込みはできません。");
    EXPECT_EQ(f.windows->PlanFileName(), (f.dir / "a.jxz").string());

    f.windows->OpenRequested(f.dir / "b.jxz");
    EXPECT_EQ(f.windows->PlanFileName(), (f.dir / "b.jxz").string());
}

}  // namespace

/*
 * Starts the editor with a plan on its command line and checks the frame that results: windows,
 * mode, menus and picture. The test builds a program folder in a temporary directory, with the ini
 * file, an engine database and a copy of the sample plan, and only then calls shell::Main, which
 * needs them in place. After an interactive start it reads the state from the FrameStartup object
 * and compares a picture of the frame with a stored one, then two single pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <filesystem>

#include "forms_fixture.h"
#include "shell/forms/frame_startup.h"
#include "shell/mode_palette.h"
#include "shell/startup.h"
#include "summary/engine_template.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Only copied from, so the test works on its own file and the sample stays as it is.
const fs::path kSample = fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

// The frame as a window manager would frame it: the title above the window's own picture.
QImage WithTitle(QWidget& window) {
    // grab() takes the widget's own contents without a title bar, so a band 24 pixels high is
    // drawn above them. A point of the window therefore lies 24 pixels lower in the returned
    // picture.
    const QImage body = window.grab().toImage();
    QImage framed(body.width(), body.height() + 24, QImage::Format_RGB32);
    framed.fill(QColor(60, 80, 120));
    QPainter p(&framed);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, body.width() - 16, 24), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    p.drawImage(0, 24, body);
    return framed;
}

TEST(StartupFrame, TheSampleOpensInTheFrameWithPaletteMenusAndToolbar) {
    shell_forms_test::App();
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\n");
    // The room palette, loaded as room input starts, lists the catalogue's rooms.
    const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
    fs::create_directories(dir / "data");
    // The schema goes first because the room rows need its tables. The file lands in the folder
    // created just above, the one the ini's DATA entry names.
    ASSERT_TRUE(summary::BuildEngineTemplate({sql / "00_schema.sql", sql / "10_rooms.sql"},
                                             dir / "data" / "jx_Engine3.ebf"));
    fs::create_directories(dir / "物件" / "サンプル住宅");
    fs::copy_file(kSample, dir / "物件" / "サンプル住宅" / "サンプル住宅.jxz");
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(dir / "settings.ini");
    shell::EditorRun run(prompt, settings);
    run.app.programFolder = dir.path();
    // Declared after the run it is built on, so it is destroyed before it.
    shell::FrameStartup windows(run);
    platform::SingleInstance instance(dir / "instance");
    const std::string plan = (dir / "物件" / "サンプル住宅" / "サンプル住宅.jxz").string();
    // An assertion and not an expectation: without an interactive start there is no frame or plan
    // window to look at below.
    ASSERT_EQ(shell::Main(run, plan, windows, instance), shell::StartOutcome::Interactive);
    // A clean start asks and reports nothing.
    EXPECT_TRUE(prompt.shown.empty());

    shell::mdiMainForm& frame = windows.Frame();
    shell::ZumenForm* zumen = windows.PlanWindow();
    ASSERT_NE(zumen, nullptr);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(zumen->isVisible());
    EXPECT_EQ(zumen->windowTitle(), "サンプル住宅.jxz");
    EXPECT_EQ(windows.PlanFileName(), plan);
    EXPECT_EQ(windows.Host()->Editor().view.gDrawLevel(), 0);
    // A plan opened at start-up opens as the open command leaves it: in select mode.
    EXPECT_EQ(windows.Host()->Editor().CurState, editor::EditorState::StateSelect);
    EXPECT_FALSE(frame.Ribbon(shell::kRibbonRoom)->isChecked());
    // Only visible menus are gathered, in bar order, so a hidden one neither fails the comparison
    // nor shows up in it.
    std::vector<std::string> bar;
    for (const QAction* menu : frame.menuBar()->actions())
        if (menu->isVisible()) bar.push_back(menu->text().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "入力(&D)", "ｵﾌﾟｼｮﾝ(&O)",
                                             "ﾍﾙﾌﾟ(&H)"}));

    frame.showNormal();
    // A fixed size makes the picture comparable with the stored one; the events processed next let
    // the layout and painting catch up before the grab.
    frame.resize(1100, 720);
    QCoreApplication::processEvents();
    const QImage picture = WithTitle(frame);
    EXPECT_TRUE(testing_support::MatchesPicture(picture, "shell/forms/pictures/frame.png", {16, 8}));
    // The palette area's colour and the white canvas are where they belong.
    const QPoint palette = frame.picBack->mapTo(&frame, QPoint(2, 2));
    // mapTo gives a position in the frame, and the 24 added to y skips the drawn title band.
    EXPECT_EQ(picture.pixelColor(palette.x(), palette.y() + 24), QColor(0x49, 0x66, 0xA6));
    const QPoint canvas = zumen->mainCanvas->mapTo(&frame, zumen->mainCanvas->rect().center());
    EXPECT_EQ(picture.pixelColor(canvas.x(), canvas.y() + 24), QColor(Qt::white));
}

}  // namespace

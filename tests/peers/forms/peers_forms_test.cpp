// The missing-texture prompt, the status-bar banner and the loan calculator, driven offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "peers/fake_desktop.h"
#include "peers/forms/banner.h"
#include "peers/forms/loan_calc.h"
#include "peers/forms/net_texture_dlg_form.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

using testing_support::WriteFile;

// Widgets need a living application object, so each test creates its `WidgetApp` first, then
// clicks or calls directly and checks visible state, written files or stored pictures. The banner
// tests feed `load.ini` through a temporary folder and read the fake desktop's log to see what was
// opened. The calculator test puts a shell script in the program's place and uses a timer to look
// at the windows while the call is still running.
TEST(NetTextureDlgForm, TellsTheNameAndAnswersByButton) {
    testing_support::WidgetApp app;
    // A click closes the form, so each button gets a new one; `ret()` is the index of the button
    // clicked.
    for (int16_t button = 0; button < 4; ++button) {
        peers::NetTextureDlgForm form;
        form.Message("a.bmp");
        EXPECT_EQ(form.Text(), "「a.bmp」が見つかりません。\r\n\r\nインターネットでダウンロードしますか？");
        EXPECT_TRUE(form.Button(peers::NetTextureDlgForm::No)->isDefault());
        form.show();
        QTest::mouseClick(form.Button(button), Qt::LeftButton);
        EXPECT_EQ(form.ret(), button);
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(NetTextureDlgForm, Picture) {
    testing_support::WidgetApp app;
    peers::NetTextureDlgForm form;
    form.Message("wood\\oak.bmp");
    EXPECT_TRUE(
        testing_support::MatchesPicture(form.grab().toImage(), "peers/forms/pictures/net_texture_dlg.png"));
}

struct BannerRig {
    testing_support::TempDir dir;
    QWidget window;
    // The window owns the bar and deletes it, and it is declared first so that it exists when the
    // bar takes it as parent.
    QStatusBar* bar = new QStatusBar(&window);
    BannerRig() {
        window.resize(300, 40);
        bar->setGeometry(0, 0, 300, 24);
    }
};

TEST(Banner, StaysHiddenWithoutLoadIniOrFiles) {
    testing_support::WidgetApp app;
    BannerRig none;
    EXPECT_EQ(peers::LoadBanner(*none.bar, none.dir.path()), nullptr);
    BannerRig zero;
    // FILES=0 counts as no banner even though an address is given.
    WriteFile(zero.dir / "load.ini", "[MORV]\r\nFILES=0\r\nURL=http://example.com/\r\n");
    EXPECT_EQ(peers::LoadBanner(*zero.bar, zero.dir.path()), nullptr);
}

TEST(Banner, ShowsThePictureAndOpensOnlyAWebAddress) {
    testing_support::WidgetApp app;
    BannerRig rig;
    QImage picture(40, 16, QImage::Format_RGB32);
    picture.fill(QColor(255, 200, 0));
    // The painter is a temporary that ends with this statement, so the picture is complete before
    // it is saved.
    QPainter(&picture).fillRect(4, 4, 32, 8, QColor(0, 64, 160));
    ASSERT_TRUE(picture.save(QString::fromStdString((rig.dir / "banner.png").string())));
    WriteFile(
        rig.dir / "load.ini",
        "[MORV]\r\nFILES=3\r\nWIDTH=40\r\nHEIGHT=16\r\nEXT=png\r\nDELAY=1500\r\nURL=file:///etc/passwd\r\n");
    peers::BannerPanel* panel = peers::LoadBanner(*rig.bar, rig.dir.path());
    ASSERT_NE(panel, nullptr);
    // The panel is one pixel wider and two taller than the 40 by 16 picture, and the bar shrinks
    // from 24 to 21 to suit it.
    EXPECT_EQ(panel->size(), QSize(41, 18));
    EXPECT_EQ(panel->files, 3);
    EXPECT_EQ(panel->delay, QStringLiteral("1500"));
    EXPECT_EQ(rig.bar->height(), 21);
    rig.window.show();
    EXPECT_TRUE(
        testing_support::MatchesPicture(rig.bar->grab().toImage(), "peers/forms/pictures/banner.png"));
    {
        // Each block has its own desktop, so its log starts out absent and PATH is put back at the
        // end.
        peers_testing::FakeDesktop desktop;
        QTest::mouseClick(panel, Qt::LeftButton);
        peers::StatusBar1_PanelDblClick(1, rig.dir.path());
        // Nothing is expected, so the whole wait is spent; 300 ms keeps it short.
        EXPECT_EQ(desktop.Opened(300), "");
    }
    // The panel is not loaded again, yet the click further down opens this address, so `load.ini`
    // is read at the click.
    WriteFile(rig.dir / "load.ini", "[MORV]\r\nFILES=1\r\nURL=https://example.com/a?b=c\r\n");
    {
        peers_testing::FakeDesktop desktop;
        // The address is a web one now, so it is the panel number 2 that keeps it closed.
        peers::StatusBar1_PanelDblClick(2, rig.dir.path());
        EXPECT_EQ(desktop.Opened(300), "");
    }
    {
        peers_testing::FakeDesktop desktop;
        QTest::mouseClick(panel, Qt::LeftButton);
        EXPECT_EQ(desktop.Opened(), "https://example.com/a?b=c\n---\n");
    }
}

TEST(LoanCalc, WindowsStepAsideUntilTheCalculatorEnds) {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    // The script sleeps 0.2 s so that the timer at 100 ms falls within its run, and exits with 3
    // to show that such an exit code brings no message.
    WriteFile(dir / "Sundal", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                                  (dir / "args").string() + "'; done\nsleep 0.2\nexit 3\n");
    std::filesystem::permissions(dir / "Sundal", std::filesystem::perms::owner_all);
    QWidget plan, palette, hidden;
    plan.show();
    palette.show();
    bool hiddenWhileRunning = false;
    // This fires only if `ExecLoanCalc` keeps events turning while it waits.
    QTimer::singleShot(100, [&] { hiddenWhileRunning = !plan.isVisible() && !palette.isVisible(); });
    testing_support::ScriptedPrompt prompt;
    // `hidden` was never shown and must stay so: only windows that were visible before come back.
    peers::ExecLoanCalc(prompt, dir.path(), {"a b", "c"}, {&palette, &hidden, &plan}, &plan);
    EXPECT_TRUE(hiddenWhileRunning);
    EXPECT_TRUE(plan.isVisible());
    EXPECT_TRUE(palette.isVisible());
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_EQ(testing_support::ReadFile(dir / "args"), "a b\nc\n");
    EXPECT_TRUE(prompt.shown.empty());

    // The folder does not exist, so the start fails: one error is shown and the windows are
    // visible afterwards.
    peers::ExecLoanCalc(prompt, dir / "missing", {}, {&palette}, &plan);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_TRUE(plan.isVisible());
    EXPECT_TRUE(palette.isVisible());
}

}  // namespace

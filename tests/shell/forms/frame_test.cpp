/*
 * Drives a real main frame that holds a laid-out plan window and checks how the two act on each
 * other. A ribbon pressed on the frame is dispatched as the matching toolbar button and ends in
 * the plan window's ButtonClick signal, which a log records. Reset releases the ribbons and mode
 * buttons that do not belong to the named mode. The other cases cover docking, closing under a
 * guard, the about box and raising a minimised frame. Each test builds its own Frame, so pressed
 * buttons, tags and guards do not carry over.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include "forms_fixture.h"
#include "platform/forms/palette_background.h"
#include "shell/forms/mdi_main_form.h"
#include "shell/forms/menu_layout.h"
#include "shell/forms/version_form.h"
#include "shell/mode_palette.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using shell_forms_test::DispatchLog;

// A frame holding a laid-out plan window, shown.
struct Frame : shell_forms_test::WithApp {
    Frame() : settings(dir / "s.ini"), app(prompt, settings), frame(dir.path()) {
        zumen = new shell::ZumenForm;
        frame.SetPlanWindow(zumen);
        shell::SetupStartMenus(*zumen, {}, app);
        frame.resize(1000, 700);
        frame.ShowPlanWindow();
    }
    // Position in the result is the ribbon's index: 3 is the exterior ribbon, 5 the invisible one
    // that is down when a mode has no ribbon.
    std::vector<bool> RibbonsDown() const {
        std::vector<bool> down;
        for (int i = 0; i < 6; ++i) down.push_back(frame.Ribbon(i)->isChecked());
        return down;
    }
    // Members are constructed in this order: settings needs dir, app needs prompt and settings,
    // and frame needs the folder's path. Moving one above what it uses would hand over an object
    // that is not yet constructed.
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    shell::mdiMainForm frame;
    shell::ZumenForm* zumen = nullptr;
};

TEST(ModePalette, ResetReleasesEverythingOfOtherModes) {
    Frame f;
    // Only sets the state: setChecked emits toggled but not triggered, so this is not the same as
    // a click.
    const auto press = [&f](const char* key) { f.zumen->Button(key)->setChecked(true); };
    // The exterior mode: its ribbon and button stay.
    f.frame.Ribbon(shell::kRibbonGaikou)->setChecked(true);
    press("kGaikou");
    press("kAreaZoom");
    f.frame.Reset("kGaikou");
    EXPECT_EQ(f.RibbonsDown(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_TRUE(f.zumen->Button("kGaikou")->isChecked());
    EXPECT_TRUE(f.zumen->Button("kAreaZoom")->isChecked());  // not a mode button

    // Walls: no ribbon of its own, so the invisible one goes down; its own button is left as it is.
    press("kInputKabe");
    f.frame.Reset("kInputKabe");
    EXPECT_EQ(f.RibbonsDown(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_FALSE(f.zumen->Button("kGaikou")->isChecked());
    EXPECT_TRUE(f.zumen->Button("kInputKabe")->isChecked());

    // kSelect has no ribbon either, so the room ribbon pressed here must come up and index 5 go
    // down, and kSunpou must be released without Reset being told that it was pressed.
    press("kSunpou");
    f.frame.Ribbon(shell::kRibbonRoom)->setChecked(true);
    f.frame.Reset("kSelect");
    EXPECT_EQ(f.RibbonsDown(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_FALSE(f.zumen->Button("kSunpou")->isChecked());
    EXPECT_FALSE(f.zumen->Button("kInputKabe")->isChecked());
}

TEST(ModePalette, RibbonsRunTheirToolbarCommands) {
    Frame f;
    DispatchLog log(*f.zumen);
    // Ribbon 0 comes last so that it is the pressed one in the colour check below. Ribbon 3 is
    // left out because the exterior case follows separately.
    for (int i : {1, 2, 4, 0}) QTest::mouseClick(f.frame.Ribbon(i), Qt::LeftButton);
    EXPECT_EQ(log.keys, (std::vector<std::string>{"kInputTategu", "kInputBihin", "kText", "kInputRoom"}));
    // Released ribbons take the released colour, the pressed one the pressed colour.
    const QImage image = f.frame.picBack->grab().toImage();
    // A ribbon's geometry is relative to its parent, which fits the image of picBack. Three pixels
    // in from the corner lies past the edge.
    const auto colourAt = [&image](QRect r) { return image.pixelColor(r.left() + 3, r.top() + 3); };
    EXPECT_EQ(colourAt(f.frame.Ribbon(0)->geometry()), platform::RibbonButton::kPressedColor);
    EXPECT_EQ(colourAt(f.frame.Ribbon(1)->geometry()), platform::RibbonButton::kReleasedColor);

    // The exterior palette always opens in its normal form.
    f.zumen->Button("kGaikou")->setProperty("Tag", "1");
    // The tag was set to "1" beforehand, so reading "0" afterwards proves that the click wrote it.
    QTest::mouseClick(f.frame.Ribbon(shell::kRibbonGaikou), Qt::LeftButton);
    EXPECT_EQ(log.keys.back(), "kGaikou");
    EXPECT_EQ(f.zumen->Button("kGaikou")->property("Tag").toString(), "0");

    // A ribbon the program presses itself, a disabled room ribbon and a disabled button run nothing.
    log.keys.clear();
    f.frame.Ribbon(1)->SetTag("Locked");
    f.frame.Ribbon(1)->setChecked(true);
    f.frame.Ribbon(shell::kRibbonRoom)->setEnabled(false);
    f.frame.Ribbon(shell::kRibbonRoom)->setChecked(true);
    // Both buttons are disabled after start-up. The handler is called directly, so it has to drop
    // them itself.
    f.zumen->SSPanelTop_ButtonClick(f.zumen->Button("kKabeChange"));
    f.zumen->SSPanelTop_ButtonClick(f.zumen->Button("kRedo"));
    EXPECT_TRUE(log.keys.empty());
    // A hidden button that is enabled runs.
    f.zumen->SSPanelTop_ButtonClick(f.zumen->Button("kInputRoom"));
    EXPECT_EQ(log.keys, (std::vector<std::string>{"kInputRoom"}));
    // A click on the toolbar goes the same way.
    f.zumen->Toolbar().Widget()->actionTriggered(f.zumen->Button("kZoomUp"));
    EXPECT_EQ(log.keys.back(), "kZoomUp");
}

TEST(ModePalette, TheRibbonUnderThePointerIsRedUntilTheFrameIsLeft) {
    Frame f;
    QTest::mouseMove(f.frame.Ribbon(2), QPoint(5, 5));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.frame.Ribbon(i)->ForeColor(), i == 2 ? platform::kHighlightTextColor : QColor(Qt::black))
            << i;
    QWidget plan;  // another window takes the activation
    plan.show();
    // The frame is activated first so that the switch to the other window is a real loss of
    // activation. If the frame were still active, the colours below would prove nothing.
    QApplication::setActiveWindow(&f.frame);
    QApplication::setActiveWindow(&plan);
    ASSERT_FALSE(f.frame.isActiveWindow());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.frame.Ribbon(i)->ForeColor(), QColor(Qt::black)) << i;
}

TEST(Frame, PalettesDockBelowTheModePalette) {
    Frame f;
    auto* rooms = new QLabel("rooms");
    auto* walls = new QLabel("walls");
    f.frame.DockPalette(rooms);
    EXPECT_EQ(rooms->parentWidget(), f.frame.PalettePane());
    EXPECT_TRUE(rooms->isVisible());
    // Docking a second palette hides the first without a release. Releasing the second does not
    // bring the first back: nothing is docked then.
    f.frame.DockPalette(walls);
    EXPECT_FALSE(rooms->isVisible());
    EXPECT_TRUE(walls->isVisible());
    EXPECT_EQ(f.frame.DockedPalette(), walls);
    f.frame.ReleasePalette(walls);
    EXPECT_FALSE(walls->isVisible());
    EXPECT_EQ(f.frame.DockedPalette(), nullptr);
    // The pane lies below the palette area, both 180 pixels wide.
    EXPECT_EQ(f.frame.picBack->size(), QSize(shell::kPicBackWidth, shell::kPicBackHeight));
    EXPECT_GE(f.frame.PalettePane()->mapTo(&f.frame, QPoint(0, 0)).y(),
              f.frame.picBack->mapTo(&f.frame, QPoint(0, shell::kPicBackHeight)).y());
    EXPECT_EQ(f.frame.windowTitle().startsWith("Varnello"), true);
}

TEST(Frame, APlanWindowThatStaysKeepsTheFrameOpen) {
    Frame f;
    int asked = 0;
    bool answer = false;
    f.zumen->SetCloseGuard([&] {
        ++asked;
        return answer;
    });
    int waited = 0;
    // Counts the calls of the exit hook, which must run only when the close goes through: 0 after
    // the refusal, 1 after the accepted close.
    f.frame.waitMitumoriExit = [&waited] { ++waited; };
    EXPECT_FALSE(f.frame.close());
    EXPECT_TRUE(f.frame.isVisible());
    EXPECT_EQ(asked, 1);  // asked once, not again and again
    EXPECT_EQ(waited, 0);
    answer = true;
    EXPECT_TRUE(f.frame.close());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(waited, 1);
}

TEST(Frame, TheVersionItemShowsTheAboutBoxUntilItIsClicked) {
    Frame f;
    QString shown;
    // Queued before the trigger below, because the modal box keeps trigger() from returning until
    // it closes. The box's own event loop runs this lambda, and the click at its end closes the
    // box.
    QTimer::singleShot(0, f.zumen, [&f, &shown] {
        shell::VersionForm* box = f.zumen->findChild<shell::VersionForm*>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isModal());
        shown = box->Label2->text();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10));
    });
    f.zumen->MenuItem("mnuVersion")->trigger();
    EXPECT_TRUE(shown.startsWith("Version ")) << shown.toStdString();
    EXPECT_EQ(f.zumen->findChild<shell::VersionForm*>(), nullptr);  // unloaded after it closed
}

TEST(Frame, ARaiseRequestBringsBackAMinimisedFrame) {
    Frame f;
    f.frame.showMinimized();
    f.frame.RaiseFrame();
    // Qt counts a minimised window as visible, so this check is the one that shows the change.
    EXPECT_FALSE(f.frame.isMinimized());
    EXPECT_TRUE(f.frame.isVisible());
}

}  // namespace

// The underlay editor window offscreen with a 300 x 400 picture handed in: the palette's clicks and
// guides, the zoom commands, an area-zoom drag, base-point clicks, the cross-hair and 完了; and the plan
// window's call of it, whose result the plan screen paints under the plan. Pictures:
// pictures/shitae_rotation_guide.png (the window as it opens), shitae_area_rect.png and
// shitae_cross_hair.png (the view with its shapes), plan_with_underlay.png (the plan canvas).
#include "underlay/forms/frm_shitae.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <string>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "editor/forms/plan_canvas_area.h"
#include "editor/services/underlay_window.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"
#include "underlay/forms/underlay_forms.h"
#include "underlay/shitae_texts.h"

namespace {

using namespace underlay;

// A picture whose corners and sides tell its orientation: pale with a dark frame, a block at its
// top-left and a diagonal from there.
QImage Drawing() {
    // At 15 units a pixel, the ratio the expected rectangles below rest on, 300 x 400 pixels make
    // 4500 x 6000 units. Changing this size changes those numbers and the stored pictures.
    QImage image(300, 400, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so without the fill the picture comparisons would
    // not repeat.
    image.fill(QColor(250, 245, 220));
    QPainter p(&image);
    p.setPen(QPen(QColor(60, 60, 60), 4));
    p.drawRect(QRect(10, 10, 280, 380));
    p.fillRect(QRect(20, 20, 60, 40), QColor(40, 90, 160));
    p.drawLine(QPoint(20, 20), QPoint(280, 380));
    return image;
}

// sendEvent delivers before it returns, so a test can check the editor's state on the next line,
// and the event can live on the stack because Qt takes no ownership of it. A move carries no held
// button: the pointer hovers, it doesn't drag.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                  type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Member order matters: the application must exist before any widget, and the window is built from
// the prompt and the directory. Destruction runs in reverse, so the window goes first.
struct WindowFixture {
    WindowFixture() : window({prompt, dir.path(), "帖", nullptr}) {
        // Half of 4500 x 6000 is 2250 x 3000, so this top-left corner puts the picture's centre on
        // the origin. The scroll bar and base-point checks count on that.
        window.SetPicture(Drawing(), -2250, -3000);
        // A fixed size keeps the pixel positions and the grabbed pictures the same from run to
        // run.
        window.resize(900, 640);
        window.show();
        // A constructor can't use gtest's ASSERT macros, which return a value-less result, so a
        // failure is recorded and the fixture carries on.
        if (!QTest::qWaitForWindowExposed(&window)) ADD_FAILURE() << "window not shown";
        QCoreApplication::processEvents();
    }
    ShitaeState& S() { return window.Editor().State(); }
    // Rounds to a whole pixel, so the units the editor works out from the pixel may differ a
    // little from x and y. Compare against the editor's own state where exact units matter.
    QPoint PixelOf(double x, double y) { return window.PixelAt(x, y).toPoint(); }
    // The move comes first, as a real pointer arrives before it presses; press and release then
    // land on the same pixel.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(window.picMain, QEvent::MouseMove, at);
        Send(window.picMain, QEvent::MouseButtonPress, at, button);
        Send(window.picMain, QEvent::MouseButtonRelease, at, button);
    }
    // Looks the action up by object name, which has to equal the command key. findChild gives null
    // when nothing matches, and the callers use the result unchecked.
    QAction* Tool(std::string_view key) {
        return window.tbrPalette->findChild<QAction*>(QString::fromUtf8(key.data(), qsizetype(key.size())));
    }

    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    frmShitae window;
};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(FrmShitae, OpensWithTheCorrectionToolsInTheRotationModeAndItsGuide) {
    WindowFixture f;
    EXPECT_EQ(f.window.windowTitle(), Text(texts::kCaption));
    EXPECT_FALSE(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f.window.SSRibbon1[ButtonCorrect]->isChecked());
    EXPECT_TRUE(f.window.SSRibbon1[ButtonRotate]->isChecked());
    EXPECT_TRUE(f.window.fraPalette0->isEnabled());
    EXPECT_TRUE(f.window.mnuFile_SaveAs->isEnabled());
    // A find result of 0 means the guide starts with this line; whatever follows it is left open.
    EXPECT_EQ(f.window.lblGuide->text().toStdString().find("画面上で水平となる線を指定してください。\n"), 0u);
    EXPECT_EQ(f.window.picPalette->width(), 182);
    for (int i = 0; i < kShitaeButtons; ++i)
        EXPECT_EQ(f.window.SSRibbon1[static_cast<size_t>(i)]->text(),
                  Text(texts::kButtonCaptions[static_cast<size_t>(i)]))
            << i;
    EXPECT_TRUE(f.S().view.viewInitialised);
    EXPECT_TRUE(testing_support::MatchesPicture(
        f.window.grab().toImage(), "underlay/forms/pictures/shitae_rotation_guide.png", {40, 40}));
}

TEST(FrmShitae, PaletteClicksChangeTheModeAndItsGuideAndARightClickEndsTheBasePoint) {
    WindowFixture f;
    QTest::mouseClick(f.window.SSRibbon1[ButtonResize], Qt::LeftButton);
    EXPECT_EQ(f.S().mode, ModeResize);
    EXPECT_FALSE(f.window.SSRibbon1[ButtonRotate]->isChecked());
    EXPECT_TRUE(f.window.lblGuide->text().contains(QStringLiteral("例えば和室6帖がある場合")));
    QTest::mouseClick(f.window.SSRibbon1[ButtonBasePoint], Qt::LeftButton);
    EXPECT_EQ(f.S().mode, ModeBasePoint);
    EXPECT_EQ(f.window.lblGuide->text(), Text(texts::kGuideBasePoint));
    f.Click(f.PixelOf(0, 0), Qt::RightButton);
    EXPECT_EQ(f.S().mode, ModeNone);
    EXPECT_FALSE(f.window.SSRibbon1[ButtonBasePoint]->isChecked());
    EXPECT_TRUE(f.window.lblGuide->text().isEmpty());
    // Loading again closes the tools; with no source built the load ends as a failed one.
    QTest::mouseClick(f.window.SSRibbon1[ButtonLoad], Qt::LeftButton);
    EXPECT_FALSE(f.window.SSRibbon1[ButtonLoad]->isChecked());
    EXPECT_FALSE(f.window.SSRibbon1[ButtonCorrect]->isEnabled());
    EXPECT_FALSE(f.window.fraPalette0->isEnabled());
    EXPECT_FALSE(f.window.mnuFile_SaveAs->isEnabled());
}

TEST(FrmShitae, TheMenusAndTheToolbarZoomAndTheBarsFollow) {
    WindowFixture f;
    // The two entries step in opposite directions: this one leaves level 1, and two triggers of
    // the other then reach 3, one level each.
    f.window.mnuVis_Zoom[0]->trigger();
    EXPECT_EQ(f.S().view.zoomLevel, 1);
    f.window.mnuVis_Zoom[1]->trigger();
    f.window.mnuVis_Zoom[1]->trigger();
    EXPECT_EQ(f.S().view.zoomLevel, 3);
    f.window.mnuVis_Fit->trigger();
    // 4500 x 6000 units with the margin in the view's twips; the bars show the centre's thousands.
    EXPECT_EQ(f.window.HScroll1->value(), f.S().view.HScroll1);
    EXPECT_EQ(f.window.VScroll1->value(), f.S().view.VScroll1);
    // The picture's vertical centre is -3000 + 6000 / 2 = 0, so the bar rests at 0 after the fit.
    EXPECT_EQ(f.S().view.VScroll1, 0);
    EXPECT_EQ(f.window.HScroll1->minimum(), -24);
    EXPECT_EQ(f.window.HScroll1->pageStep(), 5);
    // Read before the bar moves, because setValue shifts the view at once. One bar step is 1000
    // units, so going from 0 to 3 adds 3000.
    const double left = f.S().view.viewLeft;
    f.window.HScroll1->setValue(3);
    EXPECT_DOUBLE_EQ(f.S().view.viewLeft, left + 3000);
}

TEST(FrmShitae, AnAreaZoomDragShowsItsRectangleAndZoomsOnItsCentre) {
    WindowFixture f;
    f.Tool(editor::keys::kAreaZoom)->trigger();
    EXPECT_EQ(f.S().mode, ModeAreaZoom);
    EXPECT_TRUE(f.window.mnuVis_AreaZoom->isChecked());
    // The area is given by two clicks, not a held button: this one fixes a corner, the bare move
    // below stretches the rectangle, and the second click zooms.
    f.Click(f.PixelOf(-2000, -2500));
    Send(f.window.picMain, QEvent::MouseMove, f.PixelOf(1600, 1000));
    EXPECT_TRUE(f.S().shapes.shpAreaZoom.Visible);
    EXPECT_TRUE(testing_support::MatchesPicture(f.window.picMain->ShownImage(),
                                                "underlay/forms/pictures/shitae_area_rect.png", {40, 40}));
    f.Click(f.PixelOf(1600, 1000));
    // The zoom is a passing mode: once done, the editor is back in the rotation mode it opened in,
    // and both the menu entry and the tool are unchecked.
    EXPECT_EQ(f.S().mode, ModeRotate);
    EXPECT_FALSE(f.window.mnuVis_AreaZoom->isChecked());
    EXPECT_FALSE(f.Tool(editor::keys::kAreaZoom)->isChecked());
    EXPECT_LT(f.S().view.zoomLevel, 2);
}

TEST(FrmShitae, BasePointClicksMoveTheOriginUnderTheCrossHair) {
    WindowFixture f;
    QTest::mouseClick(f.window.SSRibbon1[ButtonBasePoint], Qt::LeftButton);
    Send(f.window.picMain, QEvent::MouseMove, f.PixelOf(-1400, -1700));
    EXPECT_TRUE(f.S().shapes.linAx[0].Visible && f.S().shapes.linAx[1].Visible);
    EXPECT_TRUE(testing_support::MatchesPicture(f.window.picMain->ShownImage(),
                                                "underlay/forms/pictures/shitae_cross_hair.png", {40, 40}));
    // Takes the point from the cross-hair itself, x from one line and y from the other, since
    // pixel rounding may keep it from being exactly (-1400, -1700).
    const model::Point at{static_cast<int32_t>(f.S().shapes.linAx[0].X1),
                          static_cast<int32_t>(f.S().shapes.linAx[1].Y1)};
    f.Click(f.PixelOf(at.x, at.y));
    // The clicked point becomes the origin, so the picture's corner moves by its negative. With a
    // click at exactly (-1400, -1700) the offset would be (-850, -1300).
    EXPECT_EQ(f.S().baseOffset, (model::Point{-2250 - at.x, -3000 - at.y}));
    QTest::mouseClick(f.window.SSRibbon1[ButtonDone], Qt::LeftButton);
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_FALSE(f.window.Cancel());
    int32_t l = 0, t = 0, w = 0, h = 0;
    f.window.GetRect(l, t, w, h);
    EXPECT_EQ((std::vector<int32_t>{l, t, w, h}),
              (std::vector<int32_t>{-2250 - at.x, -3000 - at.y, 4500, 6000}));
}

// The plan window's call: the registry's underlay window opens the editor on the plan screen's slot,
// and the user finishes it with a picture at (1000, 500).
TEST(UnderlayWindow, AFinishedEditFillsThePlanScreensSlotAndThePlanPaintsIt) {
    testing_support::WidgetApp app;
    editor_testing::EditorFixture e;
    planview::NoPainters painters;
    editor::PlanCanvasArea area(painters);
    area.mainCanvas->setFixedSize(400, 300);
    area.resize(420, 320);
    area.show();
    if (!QTest::qWaitForWindowExposed(&area)) ADD_FAILURE() << "area not shown";
    e.plugins.Lend<editor::PlanCanvasArea>(&area);
    RegisterForms(
        e.plugins, [&e] { return &e.editor; }, nullptr);

    int shown = 0;
    // Must be called before cmdShitae, which returns only when the editor is finished: the zero
    // timer fires inside that wait. `done` is copied because the timer runs after this lambda has
    // returned, while `shown` outlives both.
    const auto finish = [&shown](bool done) {
        QTimer::singleShot(0, [&shown, done] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<frmShitae*>(w);
                // The test has no handle on the window the call opens, so it searches the
                // top-level widgets and passes over other kinds and hidden editors.
                if (window == nullptr || !window->isVisible()) continue;
                ++shown;
                EXPECT_TRUE(window->isMaximized());
                window->Editor().SetPicture(Drawing(), 1000, 500);
                QTest::mouseClick(window->SSRibbon1[done ? ButtonDone : ButtonCancel], Qt::LeftButton);
            }
        });
    };
    // The cancelled run also sets a picture, so the null slot afterwards shows that cancelling
    // discards the edit.
    finish(false);
    EXPECT_FALSE(editor::UnderlayWindowOf(e.plugins).cmdShitae(editor::ShitaeStart::Open, 1));
    EXPECT_TRUE(area.Screen().Shitae[1].picture.isNull());
    finish(true);
    EXPECT_TRUE(editor::UnderlayWindowOf(e.plugins).cmdShitae(editor::ShitaeStart::Open, 1));
    // One visible editor for each of the two calls.
    EXPECT_EQ(shown, 2);
    const planview::UnderlaySlot& slot = area.Screen().Shitae[1];
    EXPECT_EQ(slot.picture.size(), QSize(300, 400));
    EXPECT_EQ((std::vector<int32_t>{slot.Left, slot.Top, slot.Width, slot.Height}),
              (std::vector<int32_t>{1000, 500, 4500, 6000}));

    planview::RedrawRequest request;
    request.ShitaeDispOn = true;
    // Asserted, since comparing the canvas means nothing if the drawing failed.
    ASSERT_TRUE(planview::DrawZumen(area.Screen(), e.plan, e.app.env, request, planview::NoRedrawServices()));
    EXPECT_TRUE(testing_support::MatchesPicture(area.mainCanvas->Canvas().Image(),
                                                "underlay/forms/pictures/plan_with_underlay.png"));

    editor::UnderlayWindowOf(e.plugins).ClearShitaePictures();
    EXPECT_TRUE(area.Screen().Shitae[1].picture.isNull());
}

}  // namespace

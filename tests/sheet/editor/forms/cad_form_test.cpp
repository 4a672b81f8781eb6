// The real sheet window offscreen over a 平面図 page holding the sample's floor-1 frame, on A4 from a
// fake printer: the first showing fits, Page Up and Page Down zoom about the middle, a dragged
// scroll bar moves the view, a resized window redraws, Home fits again. The drawing box's picture is
// held against checked-in references.
#include "sheet/editor/forms/cad_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <vector>

#include "editor/plugins.h"
#include "elements/placed_parts/fixture_state.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_row_store.h"
#include "platform/forms/canvas_widget.h"
#include "platform/settings_store.h"
#include "print/fake_printer.h"
#include "print/floor_extents.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"
#include "print/sample_plan.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_wait.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_services_impl.h"
#include "shell/subsystems.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;

// Text is drawn by the pinned fonts; antialiased edges may differ a little between builds.
constexpr testing_support::PictureTolerance kRoom{400, 48};

// Sets up a one-page plan and a window over it, in an order the calls depend on: the printer is
// lent and the figure extents are calculated first, then the page is made current and filled, and
// the form is made last. Tests start with a form that is not yet shown. Members are destroyed in
// reverse order, so the form goes before the printer that was lent by address.
struct PreviewWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    PreviewWindow() {
        plugins.Lend<print::PrinterAccess>(&printer);
        print::CalcZumenExtents(plan, plugins.PlanPainters(app),
                                plugins.Keep<print::PrintRun>().FigureSettings);

        page = model::FindOrAddSheetLayer(plan.sheet, "平面図:ページ1", 0.01f);
        plan.sheet.LayerTable.At(page).Flags = model::kSheetLayerVisible;
        model::SetCurSheetLayer(plan.sheet, page);
        sheet::SetSheetElementAttr(plan.sheet, sheet::AddSheetArea(plan.sheet, {1701, 2268}, {10773, 12000}),
                                   10);
        // The title shares the area's left and right edges and ends at 1900, above the area's top
        // at 2268.
        sheet::AddSheetText(plan.sheet, {1701, 1134}, {10773, 1900}, "1階平面図", {"ＭＳ ゴシック", 16}, 0,
                            2);

        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        // The mode is written straight into the job's state. Tests that need the controls
        // rearranged for the mode call ChangeFormStyle themselves.
        form->State().job.FormMode = sheet_editor::kModeHeimenPreview;
        form->State().job.WorkLayer = page;
        // The fit and the picture's size follow from this size, so another one would no longer
        // match the reference pictures.
        form->resize(900, 700);
    }
    const QImage& Picture() { return form->Picture1()->Canvas().Image(); }
    // findChild gives null for an unknown name, and the callers use the result unchecked.
    QScrollBar* Bar(const char* name) { return form->findChild<QScrollBar*>(name); }

    print_testing::FakePrinter printer;
    model::SheetLayerIndex page;
    std::unique_ptr<sheet_editor::CADForm> form;
};

// Looks the controls up by object name at any depth. The window is not shown, so this proves that
// they exist, not that they are visible.
TEST(CADForm, HasTheLayoutOfItsDesign) {
    PreviewWindow w;
    for (const char* name :
         {"SSPanel1", "Combo3",   "Label1(1)", "Text4",        "Label5",       "SSPanel2",   "SSPanel15",
          "SSPanel4", "Combo2",   "Pane A",    "Pane C",       "Pane D",       "SSPanel3",   "Picture1",
          "VScroll1", "HScroll1", "WaitPanel", "WaitMsgPanel", "WaitBarPanel", "picPalette", "SSPanel7"})
        EXPECT_NE(w.form->findChild<QObject*>(name), nullptr) << name;
    EXPECT_EQ(w.form->statusBar()->objectName(), "StatusBar1");
    // Entry i belongs to Toolbar i + 1, so Toolbar4 has 3. QToolBar counts separators as actions
    // too, so adding one changes these numbers.
    const int counts[] = {27, 9, 16, 3, 18, 7, 6};
    for (int i = 0; i < 7; ++i) {
        auto* bar = w.form->findChild<QToolBar*>(QStringLiteral("Toolbar%1").arg(i + 1));
        ASSERT_NE(bar, nullptr) << i + 1;
        EXPECT_EQ(bar->actions().size(), counts[i]) << i + 1;
    }
    // Choosing a scale, also from code, makes it the page's.
    w.form->findChild<QComboBox*>("Combo2")->setCurrentIndex(4);
    // The page was made at 0.01, that is 1:100, so finding 0.005 proves that the choice in the box
    // reached the page.
    EXPECT_EQ(w.plan.sheet.LayerTable.At(w.page).Scale, 1.0f / 200);
    EXPECT_EQ(w.Bar("HScroll1")->minimum(), -32768);
    EXPECT_EQ(w.Bar("VScroll1")->maximum(), 32767);
}

// One continuous session: each step starts from the view the step before left, so steps can't be
// reordered without new reference pictures.
TEST(CADForm, ShowsFitsZoomsScrollsAndFitsAgain) {
    PreviewWindow w;
    ASSERT_TRUE(w.read);
    ASSERT_TRUE(w.plan.sheet.LayerTable.Holds(w.page));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    // The bars stand beside the drawing box, as thick as the style draws them.
    QScrollBar* h = w.Bar("HScroll1");
    QScrollBar* v = w.Bar("VScroll1");
    // QRect::right() is the last pixel inside the rectangle, so a box 800 wide at 0 gives 799 and
    // the bar must start at 800.
    EXPECT_EQ(v->geometry().left(), w.form->Picture1()->geometry().right() + 1);
    EXPECT_EQ(h->geometry().top(), w.form->Picture1()->geometry().bottom() + 1);
    EXPECT_EQ(w.form->State().job.DrawLock, 0);
    EXPECT_TRUE(testing_support::MatchesPicture(w.Picture(), "sheet/editor/forms/pictures/fit.png", kRoom));

    const float fitted = w.form->State().zoom.ViewZoom;
    QTest::keyClick(w.form->Picture1(), Qt::Key_PageUp);
    // Zooming in makes ViewZoom smaller: a fitted value of 1.2 becomes 1.0. Page Down multiplies
    // it back, and the tolerance takes up the float rounding.
    EXPECT_NEAR(w.form->State().zoom.ViewZoom, fitted / 1.2f, 1e-6);
    EXPECT_TRUE(
        testing_support::MatchesPicture(w.Picture(), "sheet/editor/forms/pictures/zoomed_in.png", kRoom));
    QTest::keyClick(w.form->Picture1(), Qt::Key_PageDown);
    EXPECT_NEAR(w.form->State().zoom.ViewZoom, fitted, 1e-6);

    // Dragged by the user: the view follows the bar.
    h->setSliderDown(true);
    // Moving the position while the slider is down follows the path of a user's drag, not of a
    // value set by code. At 15 units a step, 120 steps shift the view by 1800.
    h->setSliderPosition(h->value() + 120);
    h->setSliderDown(false);
    v->setSliderDown(true);
    v->setSliderPosition(v->value() + 80);
    v->setSliderDown(false);
    EXPECT_EQ(w.form->Picture1()->Canvas().ScaleLeft(), static_cast<float>(h->value() * 15));
    EXPECT_TRUE(
        testing_support::MatchesPicture(w.Picture(), "sheet/editor/forms/pictures/scrolled.png", kRoom));

    w.form->resize(700, 560);
    // Delivers the pending resize and paint events, so that the checks below don't read the old
    // picture.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Picture().size(), w.form->Picture1()->size());
    QTest::keyClick(w.form->Picture1(), Qt::Key_Home);
    EXPECT_TRUE(testing_support::MatchesPicture(w.Picture(), "sheet/editor/forms/pictures/home.png", kRoom));
}

// The mode is applied before the window is shown. The visibility checks need the shown window,
// since isVisible() is false for any child of a hidden one.
TEST(CADForm, APreviewMovesTheTopBarsToolsIntoThePalette) {
    PreviewWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeHeimenPreview));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    EXPECT_FALSE(w.form->findChild<QWidget*>("SSPanel1")->isVisible());
    EXPECT_FALSE(w.form->statusBar()->isVisible());
    auto* paneA = w.form->findChild<QWidget*>("Pane A");
    EXPECT_EQ(w.form->findChild<QWidget*>("picPalette")->parentWidget(), paneA);
    EXPECT_FALSE(w.form->findChild<QWidget*>("SSPanel5")->isVisible());
    EXPECT_EQ(paneA->width(), 182);
    EXPECT_EQ(w.form->findChild<QWidget*>("SSPanel2")->parentWidget()->objectName(), "fraPalette(0)");
    EXPECT_EQ(w.form->findChild<QWidget*>("Combo2")->parentWidget()->objectName(), "fraPalette(2)");
    EXPECT_EQ(w.form->findChild<QWidget*>("Text4")->parentWidget()->objectName(), "fraPalette(2)");
    EXPECT_TRUE(w.form->findChild<QWidget*>("SSPanel7")->isVisible());
    // The title takes the part of the layer's name after the colon: 平面図:ページ1 gives ページ1.
    EXPECT_EQ(w.form->windowTitle(), "印刷プレビュー - ページ1");
    // The palette's bars show the images of their keys.
    for (const char* bar : {"tbrPalette(0)", "tbrPalette(1)"})
        for (QAction* button : w.form->findChild<QToolBar*>(bar)->actions())
            EXPECT_FALSE(button->icon().isNull()) << bar << " " << button->objectName().toStdString();
    // The drawing tools keep their width and show every button.
    auto* tools = w.form->findChild<QToolBar*>("Toolbar2");
    EXPECT_EQ(tools->width(), 51);
    // A bar lower than its size hint would push its last buttons into the overflow menu.
    EXPECT_GE(tools->height(), tools->sizeHint().height());
}

// Applies two modes one after the other, then lists what the bottom pane holds. SSPanel8 must
// still be found in the window afterwards, so it may leave the pane but not be deleted.
TEST(CADForm, ASecondBottomBarReplacesTheFirst) {
    PreviewWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeHaichi));
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModePrintForm));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    auto* paneD = w.form->findChild<QWidget*>("Pane D");
    std::vector<QString> bars;
    // Only direct children are listed; a recursive search would add the controls standing on the
    // panel itself.
    for (QWidget* child : paneD->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bars.push_back(child->objectName());
    EXPECT_EQ(bars, std::vector<QString>{"SSPanel13"});
    EXPECT_FALSE(w.form->findChild<QWidget*>("SSPanel8")->isVisible());
    EXPECT_TRUE(w.form->findChild<QWidget*>("SSPanel13")->isVisible());
}

// The key press stops nothing by itself. The request is seen when the running work next reports a
// value, which then returns a failed status carrying kWaitStopped.
TEST(CADForm, EscapeDuringAWaitStopsAtTheNextValue) {
    PreviewWindow w;
    w.form->show();
    sheet_editor::SheetWindow& sheet = w.form->Window();
    sheet_editor::WaitMax(sheet, 3);
    sheet_editor::WaitShow(sheet);
    EXPECT_TRUE(w.form->findChild<QWidget*>("WaitPanel")->isVisible());
    QTest::keyClick(w.form.get(), Qt::Key_Escape);
    // The value 2 lies below the maximum of 3, so the stop can't be mistaken for the wait reaching
    // its end.
    const platform::Status stopped = sheet_editor::WaitSetValue(sheet, 2);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().code, sheet_editor::kWaitStopped);
    sheet_editor::WaitHide(sheet);
    EXPECT_FALSE(w.form->findChild<QWidget*>("WaitPanel")->isVisible());
}

}  // namespace

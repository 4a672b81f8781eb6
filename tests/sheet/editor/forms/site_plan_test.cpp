// The plan window's 敷地図編集 in the real windows offscreen: the sheet window opens modeless on the
// site plan; a base typed in millimetres, two sides typed into the boxes on the canvas make a
// triangle; Escape steps back; the setback box recomputes at every key and the grid box refuses what
// is no pitch. The page with two triangles, their area table and a site figure is held to a reference.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/element_store.h"
#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "platform/single_instance.h"
#include "sheet/documents/site_figures.h"
#include "sheet/documents/site_transfer.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/site_plan_command.h"
#include "sheet/editor/sheet_site_commands.h"
#include "sheet/editor/sheet_value_boxes.h"
#include "sheet/editor/sheet_window_state.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "shell/forms/started_editor.h"
#include "shell/menu_commands.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using namespace sheet_editor;
using shell_forms_test::StartedEditor;

// Used by the one comparison with a stored picture. The other tests read state and records, so a
// change here loosens no other check.
constexpr testing_support::PictureTolerance kSitePage{600, 48};

// Points given to Click and Move are page coordinates in twips. Results are read from the window's
// State() and the plan's sheet store, the picture test apart. form is null until Open has looked
// it up.
struct SitePlan : StartedEditor {
    // Returns false at the first step that fails, so ASSERT_TRUE(e.Open()) ends a test before a
    // null or hidden form is used. The wait for activation matters to the focus checks:
    // QApplication::focusWidget() needs an active window.
    bool Open() {
        if (!Start()) return false;
        if (!shell::RunMenuItem(window(), "mnuSikichiEdit")) return false;
        form = SitePlanForm(run.plugins);
        if (form == nullptr || !form->isVisible()) return false;
        form->resize(800, 600);
        if (!QTest::qWaitForWindowExposed(form)) return false;
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form)) return false;
        // An empty site page, so that the input starts with the first base.
        model::SheetStore& store = run.plan.sheet;
        // Just the entry count is reset; the entity tables are left as they are. Checks on the
        // count, such as the six entries of one triangle, rely on this zero.
        store.LayerTable.At(form->State().job.WorkLayer).Count = 0;
        Tool();
        return true;
    }
    // The drawing-tool bar's 敷地入力, clicked.
    void Tool() {
        auto* bar = form->findChild<QToolBar*>("Toolbar2");
        for (QAction* action : bar->actions())
            if (action->objectName() == QString::fromUtf8(keys::kShikichi.data()))
                QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The cast drops the fraction of a pixel, so a click can land slightly off the point asked
    // for. A test that needs the exact place reads it back from the state.
    QPoint Pixel(model::Point p) const {
        const platform::Canvas& c = form->Picture1()->Canvas();
        return QPoint(static_cast<int>(c.PixelX(p.x)), static_cast<int>(c.PixelY(p.y)));
    }
    void Click(model::Point p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->Picture1(), button, {}, Pixel(p));
        QCoreApplication::processEvents();
    }
    void Move(model::Point p) {
        // A hover with no button held. sendEvent delivers it before returning, so no processEvents
        // follows.
        QMouseEvent move(QEvent::MouseMove, QPointF(Pixel(p)),
                         form->Picture1()->mapToGlobal(QPointF(Pixel(p))), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form->Picture1(), &move);
    }
    QLineEdit* Box(const char* name) const { return form->findChild<QLineEdit*>(name); }
    // Keys go in at the cursor and do not replace what the box holds, so a caller clears or
    // selects old text first. With enter false the entry stays unconfirmed, which shows what the
    // keystrokes alone do.
    void Type(const char* box, const char* text, bool enter = true) {
        QLineEdit* b = Box(box);
        QTest::keyClicks(b, QString::fromUtf8(text));
        if (enter) QTest::keyClick(b, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    int16_t State() const { return form->State().pointer.PointerState; }
    model::SheetLayer& Page() { return run.plan.sheet.LayerTable.At(form->State().job.WorkLayer); }

    CADForm* form = nullptr;
};

TEST(SitePlanWindow, TypedLengthsMakeATriangle) {
    testing_support::WidgetApp gui;
    SitePlan e;
    ASSERT_TRUE(e.Open());
    EXPECT_EQ(e.form->State().job.FormMode, kModeShikichi);
    ASSERT_EQ(e.State(), SheetStateSiteStart);
    EXPECT_FLOAT_EQ(e.form->State().job.SheetScale, 0.01f);
    const model::Point start{1500, 6000};
    e.Click(start);
    ASSERT_TRUE(e.Box("Text2(0)")->isVisible());
    // Typed digits go to the length box, not the grid box.
    EXPECT_EQ(QApplication::focusWidget(), e.Box("Text2(0)"));
    // Escape in 16 hides the box and stays.
    QTest::keyClick(e.Box("Text2(0)"), Qt::Key_Escape);
    EXPECT_FALSE(e.Box("Text2(0)")->isVisible());
    EXPECT_EQ(e.State(), SheetStateSiteStart);
    e.Click(start);
    e.Type("Text2(0)", "5000");
    // 5000 mm at scale 0.01 is 50 mm on paper, and 50 * 1440 / 25.4 = 2834.6 twips.
    EXPECT_NEAR(e.form->State().pointer.SiteLengths[0], 2834.6, 0.05);
    EXPECT_EQ(e.State(), SheetStateSiteBaseEnd);
    // Read back because the click went through whole pixels and need not be stored as exactly
    // (1500, 6000). The next clicks are measured from it.
    const model::Point p0 = e.form->State().pointer.RubberPoints[0];
    e.Move({p0.x + 4000, p0.y});
    e.Click({p0.x + 4000, p0.y});
    ASSERT_EQ(e.State(), SheetStateSiteApex);
    // A point off the base, towards larger y, gives the apex its side. The sides 3000 and 4000
    // typed next close a right-angled triangle on the base of 5000.
    e.Click({p0.x + 1000, p0.y + 1000});
    ASSERT_EQ(e.State(), SheetStateSiteLengths);
    EXPECT_TRUE(e.Box("Text2(0)")->isVisible() && e.Box("Text2(1)")->isVisible());
    e.Type("Text2(0)", "3000");
    // Return in the first box hands the focus to the second, and Return there makes the triangle,
    // so the order of the two entries matters.
    EXPECT_TRUE(e.Box("Text2(1)")->hasFocus());
    e.Type("Text2(1)", "4000");
    EXPECT_EQ(e.State(), SheetStateTriangle);
    EXPECT_FALSE(e.Box("Text2(0)")->isVisible());
    // Digits typed before the next edge is picked do not reach the grid box.
    EXPECT_EQ(QApplication::focusWidget(), e.form->Picture1());
    ASSERT_EQ(e.Page().Count, 6);
    EXPECT_EQ(e.Page().Ops[0].AttrCode, 9);
    // A picked outline edge opens the boxes; Escape steps back to the apex side.
    const model::SheetLine base =
        e.run.plan.sheet.SheetLines.Records[static_cast<size_t>(e.Page().Ops[1].EntityIndex)];
    e.Click({(base.P1.x + base.P2.x) / 2, (base.P1.y + base.P2.y) / 2});
    ASSERT_EQ(e.State(), SheetStateTriangleLengths);
    QTest::keyClick(e.Box("Text2(0)"), Qt::Key_Escape);
    EXPECT_EQ(e.State(), SheetStateTriangleApex);
    EXPECT_FALSE(e.Box("Text2(1)")->isVisible());
}

TEST(SitePlanWindow, TheSetbackBoxRecomputesAtEveryKey) {
    testing_support::WidgetApp gui;
    SitePlan e;
    ASSERT_TRUE(e.Open());
    model::SheetStore& store = e.run.plan.sheet;
    // A side of 5670 twips is about 100 mm on paper, or 10 m at 0.01. Each of the four edges gets
    // its own setback of 1000, the number the box shows later.
    const std::vector<model::Point> square{{1000, 1000}, {6670, 1000}, {6670, 6670}, {1000, 6670}};
    sheet::MakeShikichiFigure(store, square, std::vector<int32_t>(4, 1000), 0.01f);
    const model::SheetEntryIndex site =
        sheet::FindSheetGroupByAttr(store, sheet::SiteFigure, 0, 0, model::SheetEntryIndex{0});
    // The guides are built from the selected figure, so this must come before
    // mnuKoutaiKyori_Click. Four edges give four guides.
    sheet::SelectSheetElement(store, site, sheet::OnOff::On);
    // The guides of the selected site figure, a label clicked with the select tool.
    e.form->State().pointer.PointerState = SheetStateSelect;
    e.form->mnuKoutaiKyori_Click();
    ASSERT_EQ(e.form->State().handles.GuideCount, 4);
    e.form->GuideLabel_Click(1);
    QLineEdit* text1 = e.Box("Text1");
    ASSERT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->text(), QStringLiteral("1000"));
    text1->clear();
    // A lambda and not a stored reference, so each check reads the overlay as it stands after the
    // latest key.
    const auto caption = [&e] { return e.form->Pointer().view.Overlay().GuideLabel[1].text; };
    e.Type("Text1", "120", false);
    EXPECT_EQ(caption(), " 120 ");
    // setText leaves the cursor at the end, so the next keys would make 5001 and 500a. Each is
    // refused with one beep and the text stays 500; setting 500 itself does not beep, hence
    // exactly two more.
    const int beeps = e.prompt.beeps;
    text1->setText(QStringLiteral("500"));
    e.Type("Text1", "1", false);
    EXPECT_EQ(text1->text(), QStringLiteral("500"));
    e.Type("Text1", "a", false);
    EXPECT_EQ(e.prompt.beeps, beeps + 2);
    EXPECT_EQ(text1->text(), QStringLiteral("500"));
    text1->clear();
    // An emptied box counts as a setback of 0; the last number is not kept.
    EXPECT_EQ(caption(), " 0 ");
}

TEST(SitePlanWindow, TheGridBoxTakesOnlyAPitch) {
    testing_support::WidgetApp gui;
    SitePlan e;
    ASSERT_TRUE(e.Open());
    QLineEdit* text4 = e.Box("Text4");
    ASSERT_NE(text4, nullptr);
    // A hidden widget cannot take the focus, so the box is shown by hand. Text2(0) is shown in the
    // loop for the same reason.
    text4->show();
    for (const char* bad : {"0", "-2", "abc"}) {
        text4->setFocus();
        QCoreApplication::processEvents();
        // The first key then replaces the old text. Otherwise the 0 would join the 1 already there
        // and could read as 10, a number above zero.
        text4->selectAll();
        QTest::keyClicks(text4, QString::fromUtf8(bad));
        // Bad text is let in and marked red; it goes back to 1 when the box loses the focus. That
        // is why the focus moves away before the text is compared.
        EXPECT_EQ(text4->palette().color(QPalette::Text), QColor(Qt::red)) << bad;
        e.Box("Text2(0)")->show();
        e.Box("Text2(0)")->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(text4->text(), QStringLiteral("1")) << bad;
    }
    text4->setFocus();
    QCoreApplication::processEvents();
    text4->selectAll();
    QTest::keyClicks(text4, QStringLiteral("2.5"));
    EXPECT_EQ(text4->palette().color(QPalette::Text), QColor(Qt::black));
    // 2.5 mm is 2.5 * 1440 / 25.4 = 141.7 twips. The pitch is taken while typing, with no Return
    // and no change of focus.
    EXPECT_NEAR(e.form->State().zoom.GridPitch, 2.5 * 1440 / 25.4, 1e-3);
}

}  // namespace

namespace {

TEST(SitePlanWindow, TwoTrianglesTheirTableAndASiteFigure) {
    testing_support::WidgetApp gui;
    SitePlan e;
    ASSERT_TRUE(e.Open());
    model::SheetStore& store = e.run.plan.sheet;
    // A 6000 x 3000 twip rectangle of two triangles sharing the diagonal, right of the origin.
    const float w = 6000;
    const float h = 3000;
    const float d = std::hypot(w, h);
    // The third point lies just 100 twips off the base and shows the side; the lengths place the
    // apex. They run round the triangle: w along the base, d on to the apex, h back to the start.
    // The apex is therefore (2000, 7000).
    std::vector<model::Point> first{{2000, 4000}, {8000, 4000}, {2000, 4100}};
    std::array<float, 3> firstLengths{w, d, h};
    ASSERT_TRUE(sheet::MakeTriangle(store, first, firstLengths));
    // The base runs the other way and the third point lies towards smaller y, so the apex is
    // (8000, 4000). Both triangles then share the edge (8000, 4000)-(2000, 7000).
    std::vector<model::Point> second{{8000, 7000}, {2000, 7000}, {8000, 6900}};
    std::array<float, 3> secondLengths{w, d, h};
    ASSERT_TRUE(sheet::MakeTriangle(store, second, secondLengths));
    ASSERT_TRUE(*SiteToolbarClick(e.form->Window(), keys::kShikichiMenseki));
    ASSERT_TRUE(*SiteToolbarClick(e.form->Window(), keys::kShikichi));
    e.form->AllDraw();
    QCoreApplication::processEvents();
    // A deep copy, so later painting on the canvas cannot alter the picture being compared.
    const QImage picture = e.form->Picture1()->Canvas().Image().copy();
    EXPECT_TRUE(
        testing_support::MatchesPicture(picture, "sheet/editor/forms/pictures/site_plan.png", kSitePage));
}

}  // namespace

namespace {

// The comparison adds 1 or 0 for each element of the layer. The test sets the result against an
// earlier count, so areas already in the started plan do not matter.
int32_t ExteriorAreas(const model::Plan& plan) {
    int32_t n = 0;
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerGaikou))
        n += model::ElementAt(plan, i).Kind() == model::KindGaikouArea;
    return n;
}

TEST(SitePlanWindow, TheTransferAddsOneExteriorAreaThatOneUndoRemoves) {
    testing_support::WidgetApp gui;
    SitePlan e;
    ASSERT_TRUE(e.Open());
    auto* transfer = e.form->findChild<QAction*>("mnuShikichi_Gaikou");
    ASSERT_NE(transfer, nullptr);
    // No site yet: the message and a beep.
    const int32_t before = ExteriorAreas(e.run.plan);
    transfer->trigger();
    ASSERT_EQ(e.prompt.shown.size(), 1u);
    EXPECT_EQ(e.prompt.shown[0].text, sheet::kNoSiteMessage);
    EXPECT_EQ(e.prompt.shown[0].icon, platform::PromptIcon::Warning);
    EXPECT_EQ(e.prompt.beeps, 1);
    EXPECT_EQ(ExteriorAreas(e.run.plan), before);
    std::vector<model::Point> points{{1000, 1000}, {6670, 1000}, {1000, 1100}};
    // At 0.01 the legs 5670 and 3402 twips are about 10 m and 6 m, with a hypotenuse of about 6612
    // twips. One triangle is enough of a site for the transfer; no site figure is made here.
    std::array<float, 3> lengths{5670, std::hypot(5670.0f, 3402.0f), 3402};
    ASSERT_TRUE(sheet::MakeTriangle(e.run.plan.sheet, points, lengths));
    transfer->trigger();
    EXPECT_EQ(ExteriorAreas(e.run.plan), before + 1);
    // Run in the plan window, since the area was added to the plan and not to the sheet.
    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuUndo"));
    EXPECT_EQ(ExteriorAreas(e.run.plan), before);
}

}  // namespace

namespace {

TEST(SitePlanWindow, TheStartSwitchOpensItOnceThePlanWindowIsShown) {
    testing_support::WidgetApp gui;
    StartedEditor e;
    // The drawing-settings dialog of a new plan is closed as it comes.
    QTimer closer;
    // A modal dialog runs its own event loop inside Main, so the timer must be ticking before Main
    // is called, or the start would wait on the dialog. The cast relies on the modal window being
    // a QDialog.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) static_cast<QDialog*>(modal)->reject();
    });
    closer.start(20);
    platform::SingleInstance instance(e.dir / "instance");
    ASSERT_EQ(shell::Main(e.run, "-Shikichi", e.windows, instance), shell::StartOutcome::Interactive);
    closer.stop();
    // The start clears the switch once it has been acted on.
    EXPECT_FALSE(e.run.commandLine.StartSitePlan);
    CADForm* form = SitePlanForm(e.run.plugins);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->State().job.FormMode, kModeShikichi);
    EXPECT_EQ(form->windowTitle().left(3), QString::fromUtf8("敷地図"));
}

}  // namespace

namespace {

TEST(SitePlanWindow, ClosingItRefitsThePlanWindow) {
    testing_support::WidgetApp gui;
    SitePlan e;
    // Start and not Open, because the fitted view must be recorded before the site plan window
    // appears.
    ASSERT_TRUE(e.Start());
    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuDispFit"));
    const platform::Canvas& plan = e.zumen().mainCanvas->Canvas();
    // Kept as numbers, since plan is a live reference whose scale changes with the zoom.
    const float fittedWidth = plan.ScaleWidth();
    const float fittedLeft = plan.ScaleLeft();
    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuZoomIn"));
    // Proves the zoom took effect; otherwise the closing comparison would hold even if nothing
    // were refitted.
    ASSERT_NE(plan.ScaleWidth(), fittedWidth);
    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuSikichiEdit"));
    CADForm* form = SitePlanForm(e.run.plugins);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    auto* close = form->findChild<QAction*>("mnuCADClose");
    ASSERT_TRUE(close != nullptr && close->isVisible());
    close->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FLOAT_EQ(plan.ScaleWidth(), fittedWidth);
    EXPECT_FLOAT_EQ(plan.ScaleLeft(), fittedLeft);
}

}  // namespace

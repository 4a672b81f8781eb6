// The stairs dialog driven offscreen on an L-shaped stairs: picking the turn and typing its count,
// confirming with one undo point, cancelling, the cut and its direction, reversing; and pictures of the
// dialog and of straight, L, U and cut stairs checked against their references.
#include "elements/stairs/forms/kaidan_edit_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "elements/stairs/stairs_fixture.h"
#include "model/change_stamps.h"
#include "model/plan_file/block_tags.h"
#include "model/records/stairs_step_records.h"
#include "model/sheet_row_store.h"
#include "model/undo_ring.h"
#include "model/undo_ring_layers.h"
#include "platform/forms/canvas_widget.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

// Drives the stairs dialog with synthetic mouse and key events and checks it against its working
// copy, the stored step record, and the counted beeps and undo points. A pick in the plan selects
// a step position; Enter, or a pick elsewhere, carries the count in the box to the working copy,
// and Confirm carries that copy to the plan. Step positions alternate along the line: with these
// three vertices, 1 and 3 are the two runs and 2 is the turn between them.
const std::vector<model::Point> kElbow{{0, 0}, {2000, 0}, {2000, 2000}};

struct DialogFixture : stairs_testing::StairsFixture {
    // The dialog member already exists when this body runs, so the stairs are added to the plan
    // first and only then handed to the dialog.
    explicit DialogFixture(std::vector<model::Point> line = kElbow, int16_t width = 910) {
        element = Stairs(std::move(line), width);
        dialog.SetCurData(element);
        // The picture is the dialog as the user sees it: active, its count box focused, the caret
        // steady. Grabbed before the activation arrived, or a blink later, it would depend on timing.
        QApplication::setCursorFlashTime(0);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Takes plan coordinates and lets the dialog map them to a pixel, so the tests do not depend
    // on the scale of the preview.
    void ClickPlan(model::Point p) {
        QTest::mouseClick(dialog.Picture1(), Qt::LeftButton, {}, dialog.PixelOf(p));
    }
    // Selecting everything first makes the first key replace the shown count; otherwise the digits
    // would be added to it. Real key events are sent, unlike the setText used below for bad text.
    void Type(const char* text) {
        dialog.Text1()->selectAll();
        QTest::keyClicks(dialog.Text1(), QString::fromUtf8(text));
    }

    // Declared ahead of the dialog because members are built in this order and destroyed in
    // reverse, and Qt needs its application object for as long as a widget exists.
    testing_support::WidgetApp app;
    int beeps = 0;
    int undoPoints = 0;
    model::ElementIndex element;
    // Both callbacks capture this to count beeps and undo points, so the fixture must stay where
    // it was built and not be copied or moved.
    stairs::KaidanEditForm dialog{
        {plan, model::kFloor1, 120, false, [this] { ++beeps; }, [this] { ++undoPoints; }}};
};

TEST(KaidanEditForm, TheTurnShowsTwoAndAFourTypedIsStoredWithOneStampAndOneUndoPoint) {
    DialogFixture f;
    f.ClickPlan({2000, 0});
    EXPECT_EQ(f.dialog.Working()->selected, 2);
    EXPECT_EQ(f.dialog.Text1()->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.dialog.Text1()->isEnabled());
    f.Type("4");
    // A point far off the stairs selects nothing. Leaving the turn this way is what stores the
    // typed 4 and disables the box.
    f.ClickPlan({-3000, -3000});
    EXPECT_EQ(f.dialog.Working()->selected, -1);
    EXPECT_FALSE(f.dialog.Text1()->isEnabled());
    // Read just before the confirm, so the change seen afterwards is the confirm's own and not
    // that of an earlier pick.
    const int32_t stamp = f.plan.stamps.ChangeStamps[model::TagKaidan];
    QTest::mouseClick(f.dialog.Confirm(), Qt::LeftButton);
    EXPECT_EQ(f.Steps(f.element).StepPairs[2], 4);
    EXPECT_NE(f.plan.stamps.ChangeStamps[model::TagKaidan], stamp);
    EXPECT_EQ(f.undoPoints, 1);
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
}

// Sheet layers play no part in these snapshots.
struct NoUndoLayers final : model::UndoSheetLayers {
    void CopyLayerEntities(model::SheetStore&, model::SheetLayerIndex, model::SheetLayerIndex) override {}
    void ReclaimEntities(model::SheetStore&) override {}
};

TEST(KaidanEditForm, EnterShowsTheTypedCountAtOnceAndKeepsThePartAndTheDialog) {
    DialogFixture f;
    f.ClickPlan({2000, 0});
    // A deep copy, so redrawing the canvas cannot reach the picture kept for the comparison.
    const QImage before = f.dialog.Picture1()->Canvas().Image().copy();
    f.Type("4");
    QTest::keyClick(f.dialog.Text1(), Qt::Key_Return);
    EXPECT_EQ(f.dialog.Working()->steps[2], 4);
    EXPECT_EQ(f.dialog.Working()->selected, 2);
    EXPECT_NE(f.dialog.Picture1()->Canvas().Image(), before);
    // In a QDialog, Return pressed in a line edit can go on to the default button and close the
    // form. Here it may only store the count and redraw.
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.beeps, 0);
    EXPECT_EQ(f.undoPoints, 0);
}

TEST(KaidanEditForm, OneUndoAfterTheConfirmRestoresTheStairs) {
    DialogFixture f;
    model::UndoRing ring;
    NoUndoLayers layers;
    model::NoSheetRows rows;
    model::InitUndoRing(ring, f.plan, layers);
    // The state to return to. It has to be taken before the first edit, since the undo goes back
    // exactly one snapshot.
    model::TakeUndoSnapshot(ring, f.plan, layers, rows);
    const model::KaidanStepRecord before = f.Steps(f.element);
    const model::Point first = f.plan.elements.At(f.element).Points[0];
    f.ClickPlan({2000, 0});
    f.Type("4");
    // Reversing changes the vertices as well as the counts, which is why the first point is
    // compared after the undo too.
    QTest::mouseClick(f.dialog.Reverse(), Qt::LeftButton);
    QTest::mouseClick(f.dialog.Confirm(), Qt::LeftButton);
    // The fixture's undo callback only counts, so the test itself takes the snapshot that belongs
    // to the confirm.
    model::TakeUndoSnapshot(ring, f.plan, layers, rows);
    // Without a real change here, the equality after the undo would hold even if the undo did
    // nothing.
    ASSERT_NE(f.Steps(f.element), before);
    model::UndoStep(ring, f.plan, layers, rows);
    EXPECT_EQ(f.Steps(f.element), before);
    EXPECT_EQ(f.plan.elements.At(f.element).Points[0], first);
}

TEST(KaidanEditForm, CancelWritesNothing) {
    DialogFixture f;
    // Held by value, so it keeps the old counts whatever the dialog does to the record.
    const model::KaidanStepRecord before = f.Steps(f.element);
    f.ClickPlan({1000, 0});
    f.Type("7");
    // The 7 is still in the box of the selected run when the cut is switched on, so the cancel has
    // both a pending count and a changed cut to drop.
    f.dialog.Cut()->click();
    QTest::mouseClick(f.dialog.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(f.Steps(f.element), before);
    EXPECT_EQ(f.undoPoints, 0);
}

TEST(KaidanEditForm, ARunPickedAndLeftStoresItsShownCountAndBadTextBeepsBackToAutomatic) {
    DialogFixture f;
    f.ClickPlan({1000, 0});
    EXPECT_EQ(f.dialog.Working()->selected, 1);
    // The automatic count of a 1605 long run: five treads of 321.
    EXPECT_EQ(f.dialog.Text1()->text(), QStringLiteral("5"));
    f.ClickPlan({2000, 1000});
    // Leaving a run stores the shown number as a fixed, positive count even though nothing was
    // typed, so merely picking a run ends its automatic count.
    EXPECT_EQ(f.dialog.Working()->steps[1], 5);
    EXPECT_EQ(f.dialog.Working()->selected, 3);
    // 123456 is beyond what a 16-bit step value holds. It is set directly, so the check made on
    // leaving the part meets it and not the handling of single keys.
    f.dialog.Text1()->setText(QStringLiteral("123456"));
    f.ClickPlan({-3000, -3000});
    EXPECT_EQ(f.beeps, 1);
    // Automatic again: the preview has already written the count it drew, negated.
    EXPECT_EQ(f.dialog.Working()->steps[3], -5);
}

TEST(KaidanEditForm, TheCutAndItsDirectionAreStored) {
    struct CutCase {
        // The direction button to click, or -1 to click none and keep the preset one, button 1,
        // which gives 30 degrees.
        int option;
        float angle;
    };
    for (const CutCase c : {CutCase{-1, 30.0f}, CutCase{0, 0.0f}, CutCase{2, -30.0f}}) {
        SCOPED_TRACE(c.option);
        DialogFixture f;
        EXPECT_TRUE(f.dialog.Option(1)->isChecked());
        // The directions are locked until the cut is switched on, though button 1 already shows as
        // chosen.
        EXPECT_FALSE(f.dialog.Option(1)->isEnabled());
        f.dialog.Cut()->click();
        EXPECT_TRUE(f.dialog.Option(0)->isEnabled());
        if (c.option >= 0) f.dialog.Option(c.option)->click();
        QTest::mouseClick(f.dialog.Confirm(), Qt::LeftButton);
        // No length is entered anywhere in the test: 500 is what switching the cut on stores.
        EXPECT_EQ(f.Steps(f.element).CutLength, 500);
        EXPECT_FLOAT_EQ(f.Steps(f.element).CutAngle, c.angle);
    }
}

TEST(KaidanEditForm, ReversingTurnsTheLineAndKeepsEachCountOnItsRun) {
    DialogFixture f;
    f.ClickPlan({1000, 0});
    f.Type("8");
    f.ClickPlan({2000, 1000});
    f.Type("3");
    // Leaves the second run so that its 3 reaches the working copy before the line is turned
    // round.
    f.ClickPlan({-3000, -3000});
    QTest::mouseClick(f.dialog.Reverse(), Qt::LeftButton);
    // The run from the old end now comes first, and a pick finds it where it lies.
    f.ClickPlan({2000, 1000});
    EXPECT_EQ(f.dialog.Working()->selected, 1);
    EXPECT_EQ(f.dialog.Text1()->text(), QStringLiteral("3"));
    QTest::mouseClick(f.dialog.Confirm(), Qt::LeftButton);
    const model::PlanElement& el = f.plan.elements.At(f.element);
    EXPECT_EQ(el.Points[0], (model::Point{2000, 2000}));
    EXPECT_EQ(el.Points[2], (model::Point{0, 0}));
    // The turned line starts at {2000, 2000}, so the runs trade positions 1 and 3 and take their
    // counts along: 8 and 3 become 3 and 8. The turn keeps position 2.
    const auto& steps = f.Steps(f.element).StepPairs;
    EXPECT_EQ(steps[1], 3);
    EXPECT_EQ(steps[3], 8);
}

TEST(KaidanEditForm, PicturesOfTheDialogAndOfStraightLUAndCutStairs) {
    {
        DialogFixture f;
        f.ClickPlan({2000, 0});
        EXPECT_TRUE(testing_support::MatchesPicture(f.dialog.grab().toImage(),
                                                    "elements/stairs/pictures/kaidan_edit_form.png"));
    }
    struct Figure {
        const char* name;
        std::vector<model::Point> line;
        bool cut;
    };
    // The legs of the straight, U and cut figures are whole multiples of 910: 1820 is two, 2730
    // three and 3640 four.
    const Figure figures[] = {
        {"stairs_straight.png", {{0, 0}, {2730, 0}}, false},
        {"stairs_l.png", kElbow, false},
        {"stairs_u.png", {{0, 0}, {2730, 0}, {2730, 1820}, {0, 1820}}, false},
        {"stairs_cut.png", {{0, 0}, {3640, 0}}, true},
    };
    for (const Figure& fig : figures) {
        SCOPED_TRACE(fig.name);
        // A new dialog for each figure, so no selection, count or cut carries over from the one
        // before.
        DialogFixture f(fig.line);
        if (fig.cut) f.dialog.Cut()->click();
        EXPECT_TRUE(testing_support::MatchesPicture(f.dialog.Picture1()->ShownImage(),
                                                    std::string("elements/stairs/pictures/") + fig.name,
                                                    {64, 64}));
    }
}

}  // namespace

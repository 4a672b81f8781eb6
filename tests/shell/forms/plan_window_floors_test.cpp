// The Edit menu's whole-plan items and the vertex move's distance dialog in the real plan window: each
// item triggered as the menu does, its dialog answered once it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "editor/handles/point_move.h"
#include "editor/selection/selection_lists.h"
#include "forms_fixture.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_boxes.h"
#include "model/records/kind_records.h"
#include "shell/forms/all_move_form.h"
#include "shell/forms/kai_copy_form.h"
#include "shell/forms/kaiten_set_form.h"
#include "shell/forms/point_move_form.h"
#include "shell/menu_commands.h"
#include "started_editor.h"

namespace {

using model::Point;
using shell_forms_test::StartedEditor;

// Runs whole-plan editing commands in the real window and judges them by what they leave in the
// plan's layers. Each test starts the window first, then puts rooms straight into the model, notes
// counts or extents, triggers a menu item and compares. Dialogs are modal, so their answers are
// queued before the action that opens them. Tests measure relative to what the sample plan already
// holds, not against fixed totals.
struct FloorsWindow : StartedEditor {
    model::Plan& plan() { return run.plan; }
    model::ElementIndex AddRoom(model::FloorIndex floor, std::vector<Point> outline) {
        // The element has to exist first, since its room record is made for its index; KindIndex
        // then ties the two together.
        const model::ElementIndex e = model_testing::AddElement(plan(), model::KaiToRoomLayer(floor),
                                                                model::KindRoom, std::move(outline));
        plan().elements.ElementPool[e.slot()].KindIndex = model::NewRoomRecord(plan(), e);
        return e;
    }
    size_t Rooms(model::FloorIndex floor) {
        size_t n = 0;
        // The layer is counted by walking its elements; the cast only keeps the unused loop
        // variable from raising a warning.
        for (model::ElementIndex e : model::LayerElements(plan(), model::KaiToRoomLayer(floor))) {
            static_cast<void>(e);
            ++n;
        }
        return n;
    }
    model::BoundingBox Drawing() {
        // Both end layers are included. With no vertices at all the box stays as InitBoundingBox
        // left it, so callers need something drawn.
        model::BoundingBox box = model::InitBoundingBox();
        for (model::LayerIndex layer = editor::kFirstPickLayer; layer <= editor::kLastPickLayer; ++layer)
            for (model::ElementIndex e : model::LayerElements(plan(), layer))
                for (Point p : model::ElementVertices(plan().elements.ElementPool[e.slot()]))
                    model::ExtendBoundingBox(box, p);
        return box;
    }
    // Triggers the item; the answer runs on the modal dialog of type D once it is up.
    template <typename D>
    bool Answer(const char* item, std::function<void(D&)> answer) {
        bool answered = false;
        // The timer is queued before the trigger because a modal dialog holds trigger() in its own
        // event loop, and the zero timer fires inside that loop. With no dialog of type D on top,
        // the answer is skipped and answered stays false.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog) return;
            answer(*dialog);
            answered = true;
        });
        shell::MenuOpening(window(), "mnuEdit");
        zumen().MenuItem(item)->trigger();
        return answered;
    }
};

// Corners start at (x, y) and go along x first: Box(3640, 0, 1820, 2730) gives (3640,0), (5460,0),
// (5460,2730), (3640,2730). The vertex test relies on this order when it reads Points[0] and
// Points[1].
std::vector<Point> Box(int32_t x, int32_t y, int32_t w, int32_t h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

TEST(PlanWindowFloors, CopyAndExchangeItemsWorkOnTheCurrentFloor) {
    shell_forms_test::App();
    FloorsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[2]->click();
    ASSERT_EQ(w.run.editor->CurKai, model::kFloor3);
    w.AddRoom(model::kFloor2, Box(0, 0, 3640, 2730));
    // Counted after the room is added, so floor 2 has at least one room to copy.
    const size_t onTwo = w.Rooms(model::kFloor2), onThree = w.Rooms(model::kFloor3);

    // The current floor's own item is disabled: it copies nothing.
    EXPECT_FALSE(w.zumen().MenuItem("mnuEdit_KaiCopys_3")->isEnabled());
    w.zumen().MenuItem("mnuEdit_KaiCopys_3")->trigger();
    EXPECT_EQ(w.Rooms(model::kFloor3), onThree);
    w.zumen().MenuItem("mnuEdit_KaiCopys_2")->trigger();
    // The copy adds to the current floor and keeps its rooms: with 4 on floor 2 and 3 on floor 3,
    // floor 3 ends with 7 and floor 2 still has 4.
    EXPECT_EQ(w.Rooms(model::kFloor3), onThree + onTwo);
    EXPECT_EQ(w.Rooms(model::kFloor2), onTwo);

    // Floor 3 offers floors 1 and 2; the second option is floor 2.
    ASSERT_TRUE(w.Answer<shell::KaiCopyForm>("mnuKaiCopy", [](shell::KaiCopyForm& d) {
        d.Option(1)->setChecked(true);
        d.RunButton()->click();
    }));
    // The exchange starts from the copied state, so counts of 4 and 7 become 7 and 4.
    EXPECT_EQ(w.Rooms(model::kFloor2), onThree + onTwo);
    EXPECT_EQ(w.Rooms(model::kFloor3), onTwo);
}

TEST(PlanWindowFloors, RotationAndShiftReachTheWholePlan) {
    shell_forms_test::App();
    FloorsWindow w;
    ASSERT_TRUE(w.Start());
    w.AddRoom(model::kFloor1, Box(0, 0, 9100, 3640));
    const model::BoundingBox before = w.Drawing();

    ASSERT_TRUE(w.Answer<shell::KaitenSetForm>("mnuZenKaiten", [](shell::KaitenSetForm& d) {
        d.AngleBox()->setText("90");
        d.OkButton()->click();
    }));
    const model::BoundingBox turned = w.Drawing();
    // A quarter turn swaps width and height: a drawing of 9100 by 3640 would become 3640 by 9100.
    // One unit of slack allows for rounding of the turned coordinates.
    EXPECT_NEAR(turned.max.x - turned.min.x, before.max.y - before.min.y, 1);
    EXPECT_NEAR(turned.max.y - turned.min.y, before.max.x - before.min.x, 1);

    ASSERT_TRUE(
        w.Answer<shell::AllMoveForm>("mnuAllMove", [](shell::AllMoveForm& d) { d.CentreButton()->click(); }));
    ASSERT_FALSE(w.prompt.shown.empty());
    EXPECT_EQ(w.prompt.shown.back().text, "中心へ移動しました。");
    const model::BoundingBox shifted = w.Drawing();
    // A shift adds the same offset to each vertex, so the size must match exactly, while the
    // changed minimum proves that something moved.
    EXPECT_EQ(shifted.max.x - shifted.min.x, turned.max.x - turned.min.x);
    EXPECT_NE(shifted.min, turned.min);
}

TEST(PlanWindowFloors, RightPressOfTheVertexMoveAsksTheDistance) {
    shell_forms_test::App();
    FloorsWindow w;
    ASSERT_TRUE(w.Start());
    // The two rooms share the wall at x 3640: the corner (3640,0) is Points[1] of the left room
    // and Points[0] of the right one.
    const model::ElementIndex left = w.AddRoom(w.run.editor->CurKai, Box(0, 0, 3640, 2730));
    const model::ElementIndex right = w.AddRoom(w.run.editor->CurKai, Box(3640, 0, 1820, 2730));
    shell::MenuOpening(w.window(), "mnuEdit");
    w.zumen().MenuItem("mnuPointMove")->trigger();
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StatePointMove);
    // The 20 by 20 box around (3640,0) takes that corner of both rooms but leaves out (3640,2730),
    // the other end of the shared wall.
    editor::SelectMoveVertices(*w.run.editor, {3630, -10}, {3650, 10}, false);

    bool answered = false;
    // Queued ahead of the right press, which opens the modal dialog and returns only after it
    // closes.
    QTimer::singleShot(0, [&answered] {
        auto* dialog = qobject_cast<shell::PointMoveForm*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->DirectionRibbon(1)->click();
        dialog->DistanceBox()->setText("300");
        dialog->OkButton()->click();
        answered = true;
    });
    QTest::mousePress(w.zumen().mainCanvas, Qt::RightButton, {}, w.zumen().mainCanvas->rect().center());
    ASSERT_TRUE(answered);
    EXPECT_EQ(w.plan().elements.ElementPool[left.slot()].Points[1], (Point{3940, 0}));
    EXPECT_EQ(w.plan().elements.ElementPool[right.slot()].Points[0], (Point{3940, 0}));
    // The far corner lay outside the selection box, so it stays at 3640 + 1820 = 5460 while the
    // shared corner goes to 3640 + 300 = 3940.
    EXPECT_EQ(w.plan().elements.ElementPool[right.slot()].Points[1], (Point{5460, 0}));
}

}  // namespace

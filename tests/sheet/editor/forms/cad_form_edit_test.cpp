// The real sheet window's edit menu and handles, offscreen: a right-click opens "編集(&E)", 角丸め
// rounds the selected corner with a scripted radius, a handle dragged by the mouse moves a line's end,
// and the toolbar's undo takes the drag back. The pictures are held against references.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/scripted_sheet_dialogs.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet_page_window.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

// Two lines that meet at a right angle in (6000, 1500), added before the window opens so that its
// first drawing already shows them. The callback sets the scale, the grid and the scripted
// dialogs; the dialogs member already exists when the constructor's body runs.
struct EditWindow : sheet_editor_testing::SheetPageWindow {
    EditWindow() : SheetPageWindow("編集") {
        sheet::AddSheetLine(plan.sheet, {1500, 1500}, {6000, 1500}, 0, 0, 0);
        sheet::AddSheetLine(plan.sheet, {6000, 1500}, {6000, 6000}, 0, 0, 0);
        Open([this](sheet_editor::CADForm& f) {
            f.State().job.SheetScale = 0.01f;
            f.State().zoom.GridPitch = 100;
            f.Pointer().dialogs = &dialogs;
        });
    }
    // Live lines of the page, in list order.
    std::vector<std::pair<model::Point, model::Point>> Lines() const {
        std::vector<std::pair<model::Point, model::Point>> lines;
        const model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        for (int16_t i = 0; i < layer.Count; ++i) {
            const model::SheetOp& op = layer.Ops[static_cast<size_t>(i)];
            // Deleted entries keep their place in the layer and would otherwise be counted as
            // lines.
            if (op.IsDeleted() || op.OpCode != model::SheetOpLine) continue;
            const model::SheetLine& l = plan.sheet.SheetLines.Records[static_cast<size_t>(op.EntityIndex)];
            lines.emplace_back(l.P1, l.P2);
        }
        return lines;
    }

    sheet_editor_testing::ScriptedSheetDialogs dialogs;
};

TEST(CADFormEdit, RightClickRoundsTheCornerAndAHandleDragIsUndone) {
    EditWindow w;
    ASSERT_TRUE(w.read);
    QWidget* box = w.form->Picture1();
    QTest::mouseClick(box, Qt::LeftButton, {}, EditWindow::At(3000, 1500));
    // The second click with Ctrl adds to the selection instead of replacing it; two handles for
    // each line make four.
    QTest::mouseClick(box, Qt::LeftButton, Qt::ControlModifier, EditWindow::At(6000, 3000));
    ASSERT_EQ(w.form->State().handles.HandleCount, 4);

    // The right click falls on a line that is already selected and must keep both selected, as the
    // rounding needs two lines.
    QTest::mouseClick(box, Qt::RightButton, {}, EditWindow::At(3000, 1500));
    auto* menu = w.form->findChild<QMenu*>("mnuPopup");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->title(), QString::fromUtf8("編集(&E)"));
    QAction* marume = w.form->findChild<QAction*>("mnuMarume");
    ASSERT_NE(marume, nullptr);
    EXPECT_TRUE(marume->isEnabled());
    // Two loose lines hold no group that could be taken apart.
    EXPECT_FALSE(w.form->findChild<QAction*>("mnuUngroup")->isEnabled());
    // The answer must be waiting before the action runs, because the action asks for the radius at
    // once. 1000 mm at a scale of 0.01 are 10 mm, and 10 x 1440 / 25.4 = 566.9 twips.
    w.dialogs.answers = {"1000"};
    marume->trigger();
    // The action was triggered directly and not by a click in the menu, so the menu is closed by
    // hand before it can catch the next mouse events.
    menu->hide();
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    // 10 mm on paper: the lines end 567 twips short of the corner, and eight chords join them.
    const auto lines = w.Lines();
    ASSERT_EQ(lines.size(), 10u);
    // The corner's x of 6000 less 567 is 5433, and its y of 1500 plus 567 is 2067. The two lines
    // keep their places at the head of the list.
    EXPECT_EQ(lines[0].second, (model::Point{5433, 1500}));
    EXPECT_EQ(lines[1].second, (model::Point{6000, 2067}));
    // The rounding clears the selection, so the drag below has to select its line again.
    EXPECT_EQ(w.form->State().handles.HandleCount, 0);
    EXPECT_TRUE(testing_support::MatchesPicture(w.form->Picture1()->ShownImage(),
                                                "sheet/editor/forms/pictures/rounded_corner.png"));

    // The trimmed top line selected, its left end dragged down by the mouse.
    QTest::mouseClick(box, Qt::LeftButton, {}, EditWindow::At(3000, 1500));
    ASSERT_EQ(w.form->State().handles.HandleCount, 2);
    // Pressing on the line's first point takes hold of handle 0; -1 means that no handle is held.
    QTest::mousePress(box, Qt::LeftButton, {}, EditWindow::At(1500, 1500));
    EXPECT_EQ(w.form->State().handles.DragHandle, 0);
    QTest::mouseMove(box, EditWindow::At(1500, 4500));
    QTest::mouseRelease(box, Qt::LeftButton, {}, EditWindow::At(1500, 4500));
    EXPECT_EQ(w.form->State().handles.DragHandle, -1);
    EXPECT_EQ(w.Lines()[0].first, (model::Point{1500, 4500}));
    EXPECT_TRUE(testing_support::MatchesPicture(w.form->Picture1()->ShownImage(),
                                                "sheet/editor/forms/pictures/handle_dragged.png"));

    auto* toolbar = w.form->findChild<QToolBar*>("Toolbar1");
    QAction* undo = nullptr;
    // The button is looked up by its name and then clicked as a widget, so the path from the
    // toolbar to the undo is tested as well.
    for (QAction* action : toolbar->actions())
        if (action->objectName() == "kUndo") undo = action;
    ASSERT_NE(undo, nullptr);
    QTest::mouseClick(toolbar->widgetForAction(undo), Qt::LeftButton);
    // One undo takes back the drag alone: the end returns, and the ten lines show that the
    // rounding is still there.
    EXPECT_EQ(w.Lines()[0].first, (model::Point{1500, 1500}));
    EXPECT_EQ(w.Lines().size(), 10u);
}

}  // namespace

namespace {

TEST(CADFormEdit, APolygonVertexDragShowsBothEdgesInExclusiveOr) {
    EditWindow w;
    ASSERT_TRUE(w.read);
    const model::Point triangle[3] = {{1500, 3500}, {4500, 3500}, {3000, 6500}};
    const model::SheetEntryIndex e =
        sheet::AddSheetPolygon(w.plan.sheet, triangle, 3, 0, 0xFFFFFF, 0, model::kSheetPolyClosed);
    // The polygon was added after the window had opened, so it has to be drawn before it is
    // clicked.
    w.form->AllDraw();
    QWidget* box = w.form->Picture1();
    // The point lies on the edge from (1500, 3500) to (4500, 3500). A polygon has one handle for
    // each vertex, hence three.
    QTest::mouseClick(box, Qt::LeftButton, {}, EditWindow::At(3000, 3500));
    ASSERT_EQ(w.form->State().handles.HandleCount, 3);
    QTest::mousePress(box, Qt::LeftButton, {}, EditWindow::At(3000, 6500));
    QTest::mouseMove(box, EditWindow::At(4500, 5000));
    // Nothing changes before the release; the ghost's two edges run to the pointer.
    const int32_t record = sheet::GetSheetElementIndex(w.plan.sheet, e);
    // Index 2 is the vertex being dragged; the record must still hold its old place while the
    // button is down.
    EXPECT_EQ(w.plan.sheet.SheetPolygons.Records[static_cast<size_t>(record)].Points[2],
              (model::Point{3000, 6500}));
    EXPECT_TRUE(testing_support::MatchesPicture(w.form->Picture1()->ShownImage(),
                                                "sheet/editor/forms/pictures/vertex_ghost.png"));
    // The release writes the new vertex into the record.
    QTest::mouseRelease(box, Qt::LeftButton, {}, EditWindow::At(4500, 5000));
    EXPECT_EQ(w.plan.sheet.SheetPolygons.Records[static_cast<size_t>(record)].Points[2],
              (model::Point{4500, 5000}));
}

}  // namespace

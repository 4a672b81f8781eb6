// Handles on the plan canvas offscreen: the size-all pointer over a handle, a press on a handle that
// goes to the handle and not to the canvas, a vertex dragged with its ghost outline and released into
// the room with one undo point, and the room-name frame dragged to a new label point. The pictures are
// pictures/handle_drag.png (the ghost outline during the drag), handle_release.png and handle_marks.png.
#include <gtest/gtest.h>

#include "canvas_window.h"
#include "editor/selection/handle_marks.h"
#include "editor/selection/name_label.h"
#include "editor/selection/selection.h"
#include "editor/selection_fixture.h"
#include "model/records/kind_records.h"
#include "planview/view_zoom.h"

namespace {

struct HandleWindow : editor_testing::CanvasWindow {
    HandleWindow() : CanvasWindow(1) {
        planview::CmdDispFit(area->Screen(), plan, {}, planview::NoRedrawServices());
        editor.CurState = editor::EditorState::StateSelect;
        editor.CurStep = editor::StepIdle;
    }
};

TEST(HandleWindow, VertexDragOnTheCanvas) {
    HandleWindow w;
    const model::ElementIndex room =
        editor_testing::AddElement(w.plan, 1, model::KindRoom, editor_testing::Box(0, 0, 1820, 1820));
    w.plan.elements.At(room).KindIndex = model::NewRoomRecord(w.plan, room);
    editor::SetSelect(w.editor, room);
    w.view.DrawZumen();
    ASSERT_EQ(w.view.overlay.MarkCount, 8);

    // Over a handle the pointer is the size-all arrow; off it, the canvas's own.
    w.Send(QEvent::MouseMove, {1820, 1820}, Qt::NoButton);
    EXPECT_EQ(w.area->mainCanvas->cursor().shape(), Qt::SizeAllCursor);
    w.Send(QEvent::MouseMove, {4000, 4000}, Qt::NoButton);
    EXPECT_NE(w.area->mainCanvas->cursor().shape(), Qt::SizeAllCursor);

    // The press takes vertex 2: the handles hide, the outline's ghost lines show, the canvas sees nothing.
    w.Send(QEvent::MouseButtonPress, {1820, 1820}, Qt::LeftButton);
    EXPECT_EQ(w.editor.DragHandle, 4);
    EXPECT_EQ(w.editor.DragElement, room);
    EXPECT_EQ(w.editor.CurStep, editor::StepIdle);
    EXPECT_EQ(w.view.overlay.MarkCount, 0);
    EXPECT_EQ(w.view.overlay.GhostLineCount, 4);

    w.Send(QEvent::MouseMove, {2700, 2600}, Qt::LeftButton);
    EXPECT_EQ(w.plan.elements.At(room).Points[2], (model::Point{2730, 2730}));
    EXPECT_EQ(w.view.overlay.LineShape[1].X2, 2730);
    EXPECT_TRUE(w.MatchesPicture("handle_drag.png"));
    // The ghost lines invert what lies under them, on screen only.
    const QPoint onLine = w.WidgetPixel({1365, 2275}) - QPoint(2, 2);
    const QRgb under = w.area->mainCanvas->Canvas().Image().pixel(onLine);
    EXPECT_EQ(w.area->mainCanvas->ShownImage().pixel(onLine),
              qRgb(255 - qRed(under), 255 - qGreen(under), 255 - qBlue(under)));

    const int undo = w.view.undoPoints;
    w.Send(QEvent::MouseButtonRelease, {2700, 2600}, Qt::NoButton);
    EXPECT_EQ(w.view.undoPoints, undo + 1);
    EXPECT_EQ(w.editor.DragHandle, -1);
    EXPECT_EQ(w.view.overlay.GhostLineCount, 0);
    EXPECT_EQ(w.view.overlay.MarkCount, 8);
    EXPECT_EQ(w.view.overlay.MarkObj[4].Left, 2730 - editor::VertexHandleSide(w.editor) / 2);
    EXPECT_TRUE(w.MatchesPicture("handle_release.png"));
}

TEST(HandleWindow, NameFrameDrag) {
    HandleWindow w;
    const auto room =
        editor_testing::AddElement(w.plan, 1, model::KindRoom, editor_testing::Box(0, 0, 3640, 3640));
    const auto r = model::NewRoomRecord(w.plan, room);
    w.plan.elements.At(room).KindIndex = r;
    w.plan.records.RoomRecords[r].LabelText = "洋室";
    w.plan.records.RoomRecords[r].LabelPos = {1820, 1820};
    w.plan.records.RoomRecords[r].Style = 6;  // no hatch
    w.plan.records.RoomRecords[r].Color = platform::Rgb(255, 255, 255);
    editor::SetSelect(w.editor, room);
    w.view.DrawZumen();
    EXPECT_EQ(w.view.overlay.MarkCount, 8);
    // The handle squares are drawn in XOR on the picture: light green on white shows purple.
    const QPoint corner = w.WidgetPixel({3640, 3640}) + QPoint(1, 1);
    EXPECT_EQ(w.area->mainCanvas->Canvas().Image().pixel(corner), qRgb(127, 0, 127));
    // The pointer over the room lays the frame, as the select state's tracking does.
    editor::MakeRoomNameMark(w.editor, room);
    ASSERT_TRUE(w.view.overlay.NameLabel.Visible);

    w.Send(QEvent::MouseMove, {1800, 1800}, Qt::NoButton);
    EXPECT_EQ(w.area->mainCanvas->cursor().shape(), Qt::SizeAllCursor);
    w.Send(QEvent::MouseButtonPress, {1800, 1800}, Qt::LeftButton);
    w.Send(QEvent::MouseMove, {2700, 1800}, Qt::LeftButton);
    w.Send(QEvent::MouseButtonRelease, {2700, 1800}, Qt::NoButton);
    const model::Point moved = w.plan.records.RoomRecords[r].LabelPos;
    // Pointer positions come in whole pixels.
    EXPECT_NEAR(moved.x, 1820 + 900, w.area->Screen().ZoomX());
    EXPECT_EQ(moved.y, 1820);
    // The release redraws, which remakes the handles, and shows the frame on the new point.
    EXPECT_TRUE(w.view.overlay.NameLabel.Visible);
    EXPECT_EQ(w.view.overlay.MarkCount, 8);
    EXPECT_EQ(w.view.undoPoints, 1);
    EXPECT_TRUE(w.MatchesPicture("handle_marks.png"));
}

}  // namespace

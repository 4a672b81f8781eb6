// Handles on the plan canvas offscreen: the squares of a selected room and the room-name frame, which
// takes the press before the canvas, shows the size-all pointer and is dragged to a new label point.
// Writes build/png/handle_marks.png.
#include <gtest/gtest.h>

#include "canvas_window.h"
#include "editor/handle_marks.h"
#include "editor/name_label.h"
#include "editor/selection.h"
#include "editor/selection_fixture.h"
#include "model/records/kind_records.h"
#include "planview/view_zoom.h"

namespace {

struct Window : editor_testing::CanvasWindow {
    Window() : CanvasWindow(1) {
        planview::CmdDispFit(area->Screen(), plan, {}, planview::NoRedrawServices());
        editor.CurState = editor::EditorState::StateSelect;
        editor.CurStep = editor::StepIdle;
    }
};

TEST(HandleWindow, NameFrameDrag) {
    Window w;
    const auto room =
        editor_testing::AddElement(w.plan, 1, model::KindRoom, editor_testing::Box(0, 0, 3640, 3640));
    const auto r = model::NewRoomRecord(w.plan, room);
    w.plan.elements.At(room).KindIndex = r;
    w.plan.records.RoomRecords[r].Name = "洋室";
    w.plan.records.RoomRecords[r].LabelPos = {1820, 1820};
    w.plan.records.RoomRecords[r].Int1 = 6;  // no hatch
    w.plan.records.RoomRecords[r].Long1 = platform::Rgb(255, 255, 255);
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
    w.Save("handle_marks.png");
}

}  // namespace

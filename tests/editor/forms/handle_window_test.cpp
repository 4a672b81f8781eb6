// Handles on the plan canvas offscreen: the size-all pointer over a handle, a press on a handle that
// goes to the handle and not to the canvas, a vertex dragged with its ghost outline and released into
// the room with one undo point, and the room-name frame dragged to a new label point. Writes
// build/png/handle_drag.png (the ghost outline during the drag), build/png/handle_release.png and
// build/png/handle_marks.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "editor/editor_fixture.h"
#include "editor/forms/plan_canvas_area.h"
#include "editor/handle_marks.h"
#include "editor/name_label.h"
#include "editor/screen_redraw.h"
#include "editor/selection.h"
#include "editor/selection_fixture.h"
#include "model/grid_pitch.h"
#include "model/records/kind_records.h"
#include "planview/view_zoom.h"
#include "support/widget_app.h"

namespace {

class NoControls final : public editor::RedrawControls {
  public:
    void SetSnapLabel(std::string_view) override {}
    bool ButtonEnabled(std::string_view) const override { return false; }
    void SetButtonEnabled(std::string_view, bool) override {}
    void SetItemEnabled(std::string_view, bool) override {}
};

struct Window : editor_testing::EditorFixture {
    Window() {
        model::GridRecord t;
        t.BaseSize = 910;
        t.DivCount = 1;
        t.Divisors = {1, 0};
        t.OriginCount = 1;
        t.Origins = {{0, 0}};
        plan.grid.GridTypes = {t};
        model::UpdateGridPitch(plan);
        auto* layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new editor::PlanCanvasArea(painters, &widget);
        layout->addWidget(area);
        redraw = std::make_unique<editor::ScreenRedraw>(editor::ScreenRedraw{
            area->Screen(), {}, planview::NoRedrawServices(), controls, editor::NoRedrawRenewals()});
        area->SetEditor(&editor);
        area->SetRedraw([this] { view.DrawZumen(); });
        view.afterDraw = [this] {
            editor::RedrawPlanScreen(editor, *redraw, {});
            area->mainCanvas->update();
        };
        view.planCanvas = &area->Screen().Canvas();
        view.planContext = &area->Screen().ctx;
        area->mainCanvas->setFixedSize(604, 404);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) ADD_FAILURE() << "window not shown";
        planview::CmdDispFit(area->Screen(), plan, {}, planview::NoRedrawServices());
        editor.CurState = editor::EditorState::StateSelect;
        editor.CurStep = editor::StepIdle;
    }

    // The plan canvas's canvas is the one the editor draws its squares on.
    platform::Canvas& Canvas() { return area->Screen().Canvas(); }
    QPoint WidgetPixel(model::Point p) {
        const platform::Canvas& c = area->Screen().Canvas();
        return {int(c.PixelX(p.x)) + 2, int(c.PixelY(p.y)) + 2};
    }
    void Send(QEvent::Type type, model::Point at, Qt::MouseButtons held) {
        const QPointF local = WidgetPixel(at);
        QMouseEvent event(type, local, area->mainCanvas->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(area->mainCanvas, &event);
    }
    void Save(const char* name) {
        QDir().mkpath(KEST_SOURCE_DIR "/build/png");
        area->mainCanvas->ShownImage().save(QString(KEST_SOURCE_DIR "/build/png/") + name);
    }

    testing_support::WidgetApp widgetApp;
    planview::NoPainters painters;
    NoControls controls;
    QWidget widget;
    editor::PlanCanvasArea* area = nullptr;
    std::unique_ptr<editor::ScreenRedraw> redraw;
};

TEST(HandleWindow, VertexDragOnTheCanvas) {
    Window w;
    const int16_t room =
        editor_testing::AddElement(w.plan, 1, model::KindRoom, editor_testing::Box(0, 0, 1820, 1820));
    w.plan.elements.ElementPool[size_t(room)].KindIndex = model::NewRoomRecord(w.plan, room);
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
    EXPECT_EQ(w.plan.elements.ElementPool[size_t(room)].Points[2], (model::Point{2730, 2730}));
    EXPECT_EQ(w.view.overlay.LineShape[1].X2, 2730);
    w.Save("handle_drag.png");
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
    w.Save("handle_release.png");
}

TEST(HandleWindow, NameFrameDrag) {
    Window w;
    const int16_t room =
        editor_testing::AddElement(w.plan, 1, model::KindRoom, editor_testing::Box(0, 0, 3640, 3640));
    const int16_t r = model::NewRoomRecord(w.plan, room);
    w.plan.elements.ElementPool[size_t(room)].KindIndex = r;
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

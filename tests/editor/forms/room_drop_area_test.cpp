// A room-palette entry dragged over the canvas area reaches the editor in plan units: refused over
// empty canvas, taken over a room of its class, and dropped onto that room.
#include <gtest/gtest.h>

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "editor/editor_fixture.h"
#include "editor/forms/plan_canvas_area.h"
#include "elements/rooms/plugged_rooms.h"
#include "elements/rooms/room_drop.h"
#include "elements/rooms/room_start_palette.h"
#include "model/element_builders.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "planview/plan_painters.h"
#include "support/widget_app.h"

namespace {

// Shows a canvas area in a real window so that drag events can be sent straight to its canvas. The
// room entry's name is put into the editor's windows here, because the drop must write that name
// into the room record.
struct DropWindow : editor_testing::EditorFixture {
    DropWindow() {
        area = new editor::PlanCanvasArea(painters, &widget);
        rooms_testing::PlugRooms(plugins, editor);
        area->SetEditor(&editor);
        widget.resize(400, 300);
        area->resize(400, 300);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) ADD_FAILURE() << "window not shown";
        mime.setData(QString::fromLatin1(rooms::kRoomEntryMime.data(), rooms::kRoomEntryMime.size()), {});
        rooms_testing::RoomOf(windows).roomInfo.listId = 7;
        rooms_testing::RoomOf(windows).roomInfo.name = "和室";
    }
    // A room around the plan point under the canvas pixel.
    model::ElementIndex RoomUnder(QPoint pixel) {
        // The pixel is turned into plan units and cut to whole numbers, which shifts the centre by
        // less than one unit. The room reaches 500 units each way, so the pixel stays well inside.
        const QPointF p = area->PlanPoint(pixel);
        const int32_t x = static_cast<int32_t>(p.x()), y = static_cast<int32_t>(p.y());
        const model::ElementIndex e = model_testing::AddElement(
            plan, model::LayerRoom1, model::KindRoom,
            {{x - 500, y - 500}, {x + 500, y - 500}, {x + 500, y + 500}, {x - 500, y + 500}});
        // The drop's result is read from RoomRecords through KindIndex, so the element needs a
        // record of its own.
        plan.elements.ElementPool[e.slot()].KindIndex = model::NewRoomRecord(plan, e);
        return e;
    }
    // sendEvent delivers the event before it returns, so the accepted flag can be read at once.
    bool MoveAccepted(QPoint pixel) {
        QDragMoveEvent move(pixel, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area->mainCanvas, &move);
        return move.isAccepted();
    }

    // Declared first: Qt needs the application object before a widget is made and until the last
    // one is gone.
    testing_support::WidgetApp app;
    QWidget widget;
    planview::NoPainters painters;
    editor::PlanCanvasArea* area = nullptr;
    QMimeData mime;
};

TEST(RoomDropArea, TheCanvasTakesADraggedEntryOverARoomOnly) {
    DropWindow w;
    const model::ElementIndex room = w.RoomUnder({100, 100});
    QDragEnterEvent enter({300, 200}, Qt::CopyAction, &w.mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.area->mainCanvas, &enter);
    // Entering is accepted even over empty canvas, since Qt sends no moves to a widget that
    // refused the enter event.
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_FALSE(w.MoveAccepted({300, 200}));
    EXPECT_TRUE(w.MoveAccepted({100, 100}));

    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &w.mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.area->mainCanvas, &drop);
    const model::PlanElement& el = w.plan.elements.ElementPool[room.slot()];
    EXPECT_EQ(w.plan.records.RoomRecords[el.KindIndex].Name, "和室");
    EXPECT_EQ(w.view.undoPoints, 1);
}

}  // namespace

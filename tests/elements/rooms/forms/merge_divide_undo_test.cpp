#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "editor/selection/element_delete.h"
#include "editor/selection/selection_lists.h"
#include "elements/rooms/forms/room_connect_dlg_form.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/room_connect.h"
#include "elements/rooms/room_plan_fixture.h"
#include "forms_support.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/geometry/geometry_boxes.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/undo_ring.h"

namespace {

using rooms_testing::Box;
using rooms_testing::Point;
using rooms_testing::WidgetsApp;

class NoSheetLayers : public model::UndoSheetLayers {
  public:
    void CopyLayerEntities(model::SheetStore&, model::SheetLayerIndex, model::SheetLayerIndex) override {}
    void ReclaimEntities(model::SheetStore&) override {}
};

// The plan window as far as the sequence needs it: undo points on a real undo ring, and a stand-in
// for the editor's union of the selected rooms that is exact for rectangles sharing a whole side (the
// union is their common box): marks the doors between them, deletes them and makes the merged room.
class SequenceWindow : public rooms::PlanWindowSteps {
  public:
    SequenceWindow(rooms_testing::RoomPlan& t, editor::RoomServices& services) : t_(t), services_(services) {}
    void UndoPoint() override { model::TakeUndoSnapshot(ring, t_.plan, layers_, rows_); }
    void DrawZumen() override {}
    void ClearAllSelect() override { editor::ClearSelectionLists(t_.plan); }
    void CmdRoomConnectSub(int16_t id, const std::string& name) override {
        services_.MarkTateguBetweenRooms(model::kFloor1);
        model::BoundingBox box = model::InitBoundingBox();
        std::vector<model::ElementIndex> selected;
        for (model::ElementIndex e : model::PickedElements(t_.plan, model::LayerRoom1)) selected.push_back(e);
        for (model::ElementIndex e : selected) {
            for (const Point& p : t_.outline(e)) model::ExtendBoundingBox(box, p);
            EXPECT_TRUE(editor::DeleteElementOutOfGroup(t_.plan, t_.rows, e).ok());
        }
        const auto merged =
            t_.AddRoom(Box(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y), name);
        t_.room(merged).HeyaID = id;
        services_.UpdateRoomInfo(merged);
        editor::ToggleSelect(t_.plan, merged);
    }
    model::UndoRing ring;

  private:
    rooms_testing::RoomPlan& t_;
    editor::RoomServices& services_;
    NoSheetLayers layers_;
    model::NoSheetRows rows_;
};

std::vector<model::ElementIndex> Layer(const model::Plan& plan, int16_t layer) {
    std::vector<model::ElementIndex> out;
    for (model::ElementIndex e : model::LayerElements(plan, model::LayerIndex{layer})) out.push_back(e);
    return out;
}

// Two rooms with a door between them and a window outside, merged through the dialog with the doors
// between deleted; the merged room split again along the old wall; undo brings the merged room back.
TEST(MergeDivideUndo, RunsThroughTheRoomServices) {
    WidgetsApp app;
    rooms_testing::RoomPlan t;
    rooms::PlanRoomServices services(t.refresh, t.rows);
    SequenceWindow window(t, services);
    const auto left = t.AddRoom(Box(0, 0, 3640, 2730), "洋室");
    const auto right = t.AddRoom(Box(3640, 0, 2730, 2730), "和室");
    services.UpdateRoomInfo(left);
    services.UpdateRoomInfo(right);
    const auto door = t.AddFitting({3640, 900}, {3640, 1700});
    const auto outside = t.AddFitting({1000, 0}, {2600, 0});
    window.UndoPoint();

    editor::ToggleSelect(t.plan, left);
    editor::ToggleSelect(t.plan, right);
    rooms::RoomConnectDlgForm form;
    QTimer::singleShot(0, &form, [&] {
        form.TateguCheck()->setChecked(true);
        form.ConnectButton()->click();
    });
    rooms::RoomConnectRun run{t.plan, t.rows, model::kFloor1, window};
    rooms::CmdRoomConnect(run, form, {{"洋室", 1}, {"和室", 2}});

    ASSERT_EQ(Layer(t.plan, 1).size(), 1u);
    const model::ElementIndex merged = Layer(t.plan, 1)[0];
    EXPECT_DOUBLE_EQ(t.room(merged).Menseki, 3640.0 * 2730 + 2730.0 * 2730);
    EXPECT_EQ(Layer(t.plan, model::LayerTategu1), std::vector<model::ElementIndex>{outside});
    (void)door;

    ASSERT_TRUE(services.DivideRoom(merged, std::vector<Point>{{3640, 0}, {3640, 2730}}));
    EXPECT_TRUE(editor::DeleteGroupInSelect(t.plan, t.rows, merged).ok());
    window.UndoPoint();
    std::vector<double> areas;
    for (model::ElementIndex e : Layer(t.plan, 1)) areas.push_back(t.room(e).Menseki);
    std::sort(areas.begin(), areas.end());
    EXPECT_EQ(areas, (std::vector<double>{2730.0 * 2730, 3640.0 * 2730}));

    NoSheetLayers layers;
    model::NoSheetRows rows;
    model::UndoStep(window.ring, t.plan, layers, rows);
    ASSERT_EQ(Layer(t.plan, 1).size(), 1u);
    EXPECT_DOUBLE_EQ(t.room(Layer(t.plan, 1)[0]).Menseki, 3640.0 * 2730 + 2730.0 * 2730);
    EXPECT_EQ(Layer(t.plan, model::LayerTategu1), std::vector<model::ElementIndex>{outside});
}

}  // namespace

#pragma once
// The room services faked: the refresh records the room and stores the area of its outline, the
// fitting marks of a deletion come from a list the test sets.
#include <span>
#include <vector>

#include "editor/room_services.h"
#include "model/geometry/geometry.h"
#include "model/plan.h"

namespace editor_testing {

class FakeRooms : public editor::RoomServices {
  public:
    explicit FakeRooms(model::Plan& plan) : plan_(plan) {}
    void UpdateRoomInfo(model::ElementIndex room) override {
        refreshed.push_back(room);
        const model::PlanElement& el = plan_.elements.At(room);
        if (el.KindIndex != model::kNoRecord)
            plan_.records.RoomRecords[el.KindIndex].Menseki =
                model::TwicePolygonArea(std::span<const model::Point>(el.Points.data(), size_t(el.Count))) /
                2;
    }
    bool DivideRoom(model::ElementIndex, std::span<const model::Point>) override { return false; }
    void MarkTateguBetweenRooms(model::FloorIndex) override {}
    void MarkTateguOfDeletedRooms(model::FloorIndex floor) override {
        markedFloors.push_back(floor);
        for (model::ElementIndex f : toMark) plan_.elements.At(f).Flags |= model::FlagDeleteMark;
    }

    std::vector<model::ElementIndex> refreshed;
    std::vector<model::FloorIndex> markedFloors;
    std::vector<model::ElementIndex> toMark;

  private:
    model::Plan& plan_;
};

}  // namespace editor_testing

#pragma once
// Small plan files for the launcher's reader: the header, the directory and the blocks it reads,
// written by the plan file's own block writers, with the rooms and property records a test needs.
#include <optional>
#include <string>
#include <vector>

#include "model/element_store.h"
#include "model/property_record.h"
#include "model/records/kind_record_types.h"
#include "model/records/record_pool.h"

namespace launcher_test {

struct MiniPlan {
    MiniPlan();
    // A room on layer `floor`, chained at the end of its layer list.
    void AddRoom(model::FloorIndex floor, std::vector<model::Point> points, int16_t style, int32_t color);

    model::ElementStore elements;
    model::RecordPool<model::RoomRecord> rooms;
    bool oldLayerHeads = false;                     // block 1 in place of block 33
    std::optional<model::BukkenRecord> bukken;      // block 27
    std::optional<model::BukkenRecord> bukkenBase;  // block 8
};

std::string MiniPlanBytes(const MiniPlan& plan);

// A 9100 mm square room at the origin, as the only room of floor 1.
MiniPlan SquareRoomPlan(int16_t style, int32_t color);

}  // namespace launcher_test

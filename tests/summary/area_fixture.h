#pragma once
// Small plans for the area and formula-quantity tests: rooms carrying what the room operations store
// (area and perimeter of the polygon, the module, the room flag word) and outlines built by the outline
// engine.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "model/element_builders.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/outline/floor_outline.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"

namespace area_test {

using model::Point;

// Room flag words as the room types give them: the type code plus the area and wall bits.
enum RoomFlag : int16_t {
    Sekou = 0x10,
    Kenchiku = 0x20,
    Yuka = 0x40,
    NoWalls = 0x80,
    NoCeiling = 0x100,
    Living = Yuka | Kenchiku | Sekou,  // 112, an ordinary room
};

inline std::vector<Point> Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

// A room of the floor (1 to 3) with its record as the room operations leave it: area and perimeter
// of the polygon, the module, floor and ceiling areas.
inline model::ElementIndex AddRoom(model::Plan& plan, model::FloorIndex floor, std::vector<Point> points,
                                   int16_t flags, int32_t module = 910) {
    const double area = model::TwicePolygonArea(points) / 2;
    const double perimeter = model::PolygonPerimeter(points);
    const auto e = model_testing::AddElement(plan, model::KaiToRoomLayer(floor), model::KindRoom,
                                             std::move(points), flags);
    const auto r = model::NewRoomRecord(plan, e);
    model::RoomRecord& room = plan.records.RoomRecords[r];
    room.Menseki = area;
    room.SyuiL = perimeter;
    room.Module = module;
    room.YukaM = static_cast<float>(area);
    room.TenjoM = (flags & NoCeiling) != 0 ? 0.0f : static_cast<float>(area);
    plan.elements.At(e).KindIndex = r;
    return e;
}

inline model::RoomRecord& RoomOf(model::Plan& plan, model::ElementIndex e) {
    return plan.records.RoomRecords[plan.elements.At(e).KindIndex];
}

// The outline of the floor as the outline engine builds it from the floor's rooms.
inline void BuildOutline(model::Plan& plan, model::FloorIndex floor) {
    model::NoSheetRows rows;
    const platform::Status s =
        model::UpdateGaisyuElement(plan, rows, model::KaiToRoomLayer(floor), model::KaiToGaisyuLayer(floor));
    if (!s.ok()) throw std::runtime_error(s.error().message);
}

}  // namespace area_test

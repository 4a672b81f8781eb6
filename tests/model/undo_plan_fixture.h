#pragma once
// Small plans for the undo ring tests: rooms, a roof face and plan texts, and a digest of the tables a
// snapshot holds.
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "element_builders.h"
#include "model/element_store.h"
#include "model/plan.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"

namespace undo_testing {

inline constexpr int16_t kTextCode = 201;
inline constexpr int16_t kOtherTextCode = 202;

// A plan whose fixture catalogue knows two text codes.
inline model::Plan PlanWithTextCatalogue() {
    model::Plan plan;
    plan.bihin.BihinTable.resize(3);
    plan.bihin.BihinCapacity = 2;
    plan.bihin.BihinCount = 2;
    plan.bihin.BihinTable[0].Code = kTextCode;
    plan.bihin.BihinTable[0].Kind = model::BihinKindText;
    plan.bihin.BihinTable[1].Code = kOtherTextCode;
    plan.bihin.BihinTable[1].Kind = model::BihinKindText;
    return plan;
}

using model_testing::AddElement;

inline model::ElementIndex AddRoom(model::Plan& plan, const std::string& name, int32_t x) {
    const model::ElementIndex e = AddElement(plan, model::LayerRoom1, model::KindRoom,
                                             {{x, 0}, {x + 910, 0}, {x + 910, 910}, {x, 910}});
    const model::RecordIndex r = model::NewRoomRecord(plan, e);
    plan.elements.At(e).KindIndex = r;
    plan.records.RoomRecords[r].LabelText = name;
    return e;
}

// A fixture element of a text code; its sheet layer is the caller's.
inline model::ElementIndex AddPlanText(model::Plan& plan, int16_t code) {
    return AddElement(plan, model::LayerGaikou, model::KindBihin, {{0, 0}, {500, 0}, {500, 300}, {0, 300}},
                      code);
}

// Every field of the snapshot's tables that the tests edit, as one text.
inline std::string Digest(const model::Plan& p) {
    std::ostringstream o;
    o << "cap " << p.elements.ElementCapacity << "\n";
    for (int16_t n = 0; n < model::kLayerHeadCount; ++n) {
        const model::LayerIndex l{n};
        o << "layer " << l << ' ' << p.elements.LayerHeads[l].Head << ' ' << p.elements.LayerHeads[l].Count
          << ' ' << p.elements.PickHeads[l].Head << ' ' << p.elements.PickHeads[l].Count << "\n";
    }
    for (const model::PlanElement& e : p.elements.ElementPool) {
        o << e.Flags << ',' << e.Layer << ',' << e.LayerNext << ',' << e.LayerPrev << ',' << e.PickNext << ','
          << e.KindIndex << ',' << e.SubType << ',' << e.Count << ':';
        for (const model::Point& pt : e.Points) o << pt.x << ' ' << pt.y << ' ';
        o << "\n";
    }
    const model::RecordPool<model::RoomRecord>& rooms = p.records.RoomRecords;
    o << "rooms " << rooms.Header.Count << ' ' << rooms.Header.Capacity << ' ' << rooms.Header.FreeHead
      << "\n";
    for (const model::RoomRecord& r : rooms.Records) o << r.Owner << ' ' << r.LabelText << "\n";
    return o.str();
}

}  // namespace undo_testing

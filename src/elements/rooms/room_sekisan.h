#pragma once
// The estimation quantities a room keeps in its record: floor, ceiling and wall areas, the part of the
// ceiling under the open rooms of the floor above (type codes 2 and 3), and the area and length its
// walls lose to the fittings on its outline. The room refresh and the room-attribute command bring
// them up to date; the formulas read them.
#include <cstdint>
#include <span>
#include <vector>

#include "model/plan.h"
#include "platform/result.h"
#include "platform/settings_store.h"

namespace rooms {

// The room's own estimation rows, inserted once per room from its sheet.
class RoomSheetRows {
  public:
    virtual ~RoomSheetRows() = default;
    virtual platform::Status InsertHeyaSheetRows(model::ElementIndex room, int16_t sheetId) = 0;
};

struct SekisanInputs {
    int16_t kabeHalfWidth = 60;
    double ketujoThreshold = 0.0;        // mm²
    RoomSheetRows* sheetRows = nullptr;  // none: the rows wait for a database
};

// Nothing for an element that is not a room with a record. A failed row insert leaves the room
// without rows (it is tried again at the next refresh); the quantities are stored all the same.
platform::Status UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element, const SekisanInputs& in);

// The fittings of the room's floor with an edge inside the room grown by half a wall, last placed first.
std::vector<model::ElementIndex> CollectRoomOpenings(const model::Plan& plan, model::ElementIndex room,
                                                     int16_t kabeHalfWidth);
// Widths of the doors and shutters (types 4-10) and of every fitting at least 1800 high, mm.
double CalcKetujoNagasa(const model::Plan& plan, std::span<const model::ElementIndex> openings);
// Width × height of every fitting whose area reaches the threshold, mm².
double CalcKetujoMenseki(const model::Plan& plan, std::span<const model::ElementIndex> openings,
                         double threshold);
// The missing-area threshold in mm²; empty, absent or no number is no threshold (0).
double GetKetujoThreshold(const platform::SettingsStore& settings);
// The part of the ceiling that lies under the type-2 and type-3 rooms of the floor above, mm²; 0 for a
// floor above that is not 1-3.
platform::Result<double> CalcTenjoDeduct(const model::Plan& plan, model::FloorIndex floorAbove,
                                         double ceilingArea, std::span<const model::Point> polygon);

}  // namespace rooms

#pragma once
// Keeping a room sound after an edit. Every edit of a room's outline, name or label mode ends with
// UpdateRoomInfo, which brings back in line what derives from the outline: the vertex order, the
// area with the module it was measured in, the perimeter, the estimation quantities, the label text
// with its font, the label's measured size and its point. The refresh bumps no stamp, takes no undo
// point and redraws nothing: its callers do.
#include <cstdint>
#include <span>
#include <string_view>

#include "elements/rooms/room_settings.h"
#include "model/plan.h"
#include "model/records/kind_record_types.h"

namespace rooms {

// Measures a label's visible text as the plan canvas shows it at its zoom, in plan units, the
// label's own font applied. The plan canvas implements it; tests give fixed sizes.
class LabelMetrics {
  public:
    virtual ~LabelMetrics() = default;
    struct Size {
        double width = 0;
        double height = 0;
    };
    virtual Size MeasureLabel(std::string_view labelText) = 0;
};

// The numbers of a room that other subsystems compute: the tatami count by the mat-count formula,
// and the estimation quantities (floor, ceiling and wall areas with their deductions).
class RoomQuantities {
  public:
    virtual ~RoomQuantities() = default;
    // 0 when the formula cannot be evaluated.
    virtual float CalcRoomJyousu(const model::Plan& plan, double area, model::ElementIndex element) = 0;
    virtual void UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element) = 0;
    // Between these the rooms' estimation rows are written together (see UpdateRoomsInfo).
    virtual void BeginSekisanBatch() {}
    virtual void EndSekisanBatch(model::Plan& /*plan*/) {}
};

// What a refresh reads and writes besides the room.
struct RoomRefresh {
    model::Plan& plan;
    const RoomEnvSettings& env;
    LabelMetrics& metrics;
    RoomQuantities& quantities;
};

// The element must be a room with a room record.
void UpdateRoomInfo(RoomRefresh& refresh, model::ElementIndex element);
// UpdateRoomInfo of many rooms, their estimation rows written in one transaction.
void UpdateRoomsInfo(RoomRefresh& refresh, std::span<const model::ElementIndex> elements);

// A record that holds its label alone (a plan that kept no room name) takes the name the label
// shows: its visible text without the size text the label was made with. A refresh begins with it; a
// command that changes the size display calls it before the change.
void KeepRoomName(RoomRefresh& refresh, model::ElementIndex element);

// Drops repeated points, then points where the outline runs straight on or turns back.
void CleanRoomOutline(model::Plan& plan, model::ElementIndex element);

// The text after the name: the mat count with or without the unit word, by the size display mode.
std::string SizeText(const RoomEnvSettings& env, int16_t sizeDisp, float jyousu);

// The label point size the mat count gives when sizes follow it.
float JyousuFontSize(float jyousu);

}  // namespace rooms

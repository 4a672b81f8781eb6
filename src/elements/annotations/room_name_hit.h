#pragma once
// The room picked by its name label: the label box measured on the plan canvas in the label's own
// font, centred on its label point, upright or, for an "@" font, turned.
#include <cstdint>

#include "editor/services/room_hits.h"
#include "model/element_kind.h"
#include "model/plan.h"
#include "platform/canvas.h"

namespace annotations {

struct RoomLabelBox {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t width = 0;
    int32_t height = 0;

    // Left and top edges inside, right and bottom outside.
    bool Holds(model::Point p) const {
        return int64_t{p.x} >= x0 && int64_t{p.x} < int64_t{x0} + width && int64_t{p.y} >= y0 &&
               int64_t{p.y} < int64_t{y0} + height;
    }
};

// The box of a label measuring w by h centred on the label point; a vertical label stands h wide.
RoomLabelBox RoomLabelBoxAt(model::Point labelPoint, int32_t w, int32_t h, bool vertical);

// The first room of the layer whose label box holds p; kNoElement when none. Sets the canvas font.
model::ElementIndex FindRoomNameAt(platform::Canvas& canvas, const model::Plan& plan, model::Point p,
                                   model::LayerIndex layer, model::ElementKind kind);

// The annotations' answer to the label hit; the room merge and the room palette go to the rooms' own
// services.
class AnnotationRoomHits final : public editor::RoomHits {
  public:
    void Attach(editor::RoomHits* others) { others_ = others; }
    model::ElementIndex FindRoomNameAt(const editor::Editor& e, model::Point p, model::LayerIndex layer,
                                       model::ElementKind kind) override;
    void CmdRoomConnectSub(editor::Editor& e, int16_t listId, const std::string& name) override;
    void ShowSelectedRoom(editor::Editor& e, model::ElementIndex room) override;

  private:
    editor::RoomHits* others_ = &editor::NoRoomHits();
};

}  // namespace annotations

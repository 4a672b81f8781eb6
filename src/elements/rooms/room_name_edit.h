#pragma once
// "部屋名変更": the label of one room rewritten in the room label dialog: its text (lines and all),
// font, colour, vertical or horizontal writing, full-width or half-width characters.
#include <cstdint>
#include <string>

#include "elements/rooms/plan_window_steps.h"
#include "model/plan.h"
#include "platform/canvas_types.h"

namespace rooms {

// The room label dialog as the command drives it; RoomNameForm implements it, tests script it.
class RoomNameDialog {
  public:
    virtual ~RoomNameDialog() = default;
    virtual void SetName(const std::string& text) = 0;
    virtual void SetFont(const platform::CanvasFont& font, platform::Color colour) = 0;
    // Shows the dialog modally; true when it closed with "OK".
    virtual bool ShowModal() = 0;
    // The text joined with the dialog's font and colour.
    virtual std::string GetName() const = 0;
};

// The label of the room under the name label (-1 none) edited; on "OK" the rooms count as changed, the
// selection is cleared, an undo point recorded and the plan redrawn. False when nothing changed.
bool EditRoomName(model::Plan& plan, PlanWindowSteps& window, model::ElementIndex room,
                  RoomNameDialog& dialog);

}  // namespace rooms

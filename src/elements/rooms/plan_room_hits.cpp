#include "elements/rooms/plan_room_hits.h"

#include "editor/editor.h"
#include "editor/plugins.h"
#include "elements/rooms/plan_window_steps.h"

namespace rooms {

void PlanRoomHits::CmdRoomConnectSub(editor::Editor& e, int16_t listId, const std::string& name) {
    if (PlanWindowSteps* steps = e.plugins->Lent<PlanWindowSteps>()) steps->CmdRoomConnectSub(listId, name);
}

}  // namespace rooms

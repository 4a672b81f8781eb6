/*
 * Forwards the editor's room requests to this folder's functions and lets nested refresh batches
 * share one quantity batch.
 */
#include "elements/rooms/plan_room_services.h"

#include "elements/rooms/room_divide.h"
#include "elements/rooms/tategu_marks.h"

namespace rooms {

void PlanRoomServices::UpdateRoomInfo(model::ElementIndex room) {
    // The rooms:: qualifier is required: the bare name would find this member and not the free
    // function.
    rooms::UpdateRoomInfo(refresh_, room);
}

bool PlanRoomServices::DivideRoom(model::ElementIndex room, std::span<const model::Point> line) {
    return rooms::DivideRoom(refresh_, rows_, room, line);
}

void PlanRoomServices::MarkTateguBetweenRooms(model::FloorIndex floor) {
    rooms::MarkTateguBetweenRooms(refresh_.plan, floor);
}

void PlanRoomServices::MarkTateguOfDeletedRooms(model::FloorIndex floor) {
    rooms::MarkTateguOfDeletedRooms(refresh_.plan, floor);
}

void PlanRoomServices::BeginRoomRefreshes() {
    if (batchDepth_++ == 0) refresh_.quantities.BeginSekisanBatch();
}

void PlanRoomServices::EndRoomRefreshes() {
    // Only the outermost end closes the batch: depth 2 goes to 1 and nothing happens, then 1 to 0
    // ends it. An end without a begin is ignored.
    if (batchDepth_ > 0 && --batchDepth_ == 0) refresh_.quantities.EndSekisanBatch(refresh_.plan);
}

}  // namespace rooms

#pragma once
// A room's estimation rows written into the engine database's 物件シート.
#include <cstdint>

#include "elements/rooms/room_sekisan.h"
#include "summary/engine_db.h"
#include "summary/sheet_row_owners.h"

namespace rooms {

class EngineRoomSheetRows final : public RoomSheetRows {
  public:
    explicit EngineRoomSheetRows(summary::EngineDatabase& db) : db_(db) {}
    platform::Status InsertHeyaSheetRows(model::ElementIndex room, int16_t sheetId) override {
        return summary::InsertHeyaSheetRows(db_, room.value(), sheetId);
    }

  private:
    summary::EngineDatabase& db_;
};

}  // namespace rooms

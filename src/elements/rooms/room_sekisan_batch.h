#pragma once
// The estimation rows of many rooms written in one transaction: a refresh of every room would
// otherwise pay one commit per room. A room is left marked as having its rows only when they were
// committed; a lost transaction or a failed commit takes the marks back.
#include <optional>
#include <vector>

#include "elements/rooms/room_sekisan.h"
#include "model/plan.h"
#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace rooms {

class RoomSheetRowsBatch final : public RoomSheetRows {
  public:
    // Without a transaction (none could begin) each room's rows commit on their own, as before.
    RoomSheetRowsBatch(platform::SqliteDb& db, RoomSheetRows& rows);
    RoomSheetRowsBatch(const RoomSheetRowsBatch&) = delete;
    RoomSheetRowsBatch& operator=(const RoomSheetRowsBatch&) = delete;

    // Refused once the transaction is lost, so that no later room's rows commit unmarked.
    platform::Status InsertHeyaSheetRows(model::ElementIndex room, int16_t sheetId) override;
    // Commits; on any failure the rooms whose rows were written here are unmarked again.
    platform::Status Finish(model::Plan& plan);

  private:
    platform::SqliteDb& db_;
    RoomSheetRows& rows_;
    std::optional<platform::SqliteTransaction> transaction_;
    std::optional<platform::Error> failure_;
    std::vector<model::ElementIndex> written_;
};

}  // namespace rooms

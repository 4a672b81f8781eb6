/*
 * Passes each row insert on to another writer while one transaction stays open, notes the rooms
 * that succeeded, and settles them together in Finish. A lost transaction is remembered in
 * failure_, which turns later inserts away and makes Finish skip the commit.
 */
#include "elements/rooms/room_sekisan_batch.h"

#include "model/element_chain.h"

namespace rooms {

RoomSheetRowsBatch::RoomSheetRowsBatch(platform::SqliteDb& db, RoomSheetRows& rows) : db_(db), rows_(rows) {
    platform::Result<platform::SqliteTransaction> begun = platform::SqliteTransaction::Begin(db_);
    if (begun) transaction_.emplace(std::move(begun.value()));
}

platform::Status RoomSheetRowsBatch::InsertHeyaSheetRows(model::ElementIndex room, int16_t sheetId) {
    if (failure_) return *failure_;
    platform::Status s = rows_.InsertHeyaSheetRows(room, sheetId);
    // A failed statement may take the whole transaction with it (a trigger's ROLLBACK, a full disk).
    if (transaction_ && !db_.InTransaction()) {
        failure_ = platform::Error{"the estimation rows' transaction was rolled back"};
        // An insert that reported success still fails here, because its rows went with the
        // transaction.
        return s ? platform::Status(*failure_) : s;
    }
    if (s && transaction_) written_.push_back(room);
    return s;
}

platform::Status RoomSheetRowsBatch::Finish(model::Plan& plan) {
    platform::Status s = failure_ ? platform::Status(*failure_) : platform::Status();
    if (transaction_) {
        if (s) s = transaction_->Commit();
        transaction_.reset();
    }
    if (!s) {
        // Clearing HasSheet lets a later refresh insert the rows again; a slot that no longer
        // holds a room with a record is passed over.
        for (model::ElementIndex room : written_) {
            if (!model::IsElementSlot(plan, room)) continue;
            const model::PlanElement& e = model::ElementAt(plan, room);
            if (e.Kind() == model::KindRoom && plan.records.RoomRecords.Holds(e.KindIndex))
                plan.records.RoomRecords[e.KindIndex].HasSheet = 0;
        }
    }
    written_.clear();
    failure_.reset();
    return s;
}

}  // namespace rooms

#pragma once
// The plan model's estimation-row store on the engine database, and the hand-over of the rows with
// block 15 of the plan file.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/sheet_row_store.h"
#include "platform/byte_stream.h"
#include "platform/result.h"
#include "summary/engine_db.h"

namespace summary {

class EngineSheetRowStore : public model::SheetRowStore {
  public:
    explicit EngineSheetRowStore(EngineDatabase& db) : db_(db) {}

    platform::Status CopySheetRows(model::SheetRowKind kind, int16_t from, int16_t to) override;
    platform::Status DeleteSheetRows(model::SheetRowKind kind, int16_t sheetNo) override;
    platform::Result<std::vector<int16_t>> GetSheetNumbersOfKind(int16_t kind) override;

    // Before a plan file is written: the rows of 物件シート as block 15. The row table is emptied
    // again afterwards, whatever the outcome.
    platform::Status SaveSheetRowBlock(platform::ByteWriter& out) override;
    // While a plan file is read: block 15 into the row table; the database is not touched yet.
    platform::Status LoadSheetRowBlock(platform::ByteReader& in) override;
    // Once the whole plan file has been read: the loaded rows replace those of 物件シート (when the
    // block held any) and files of version 13 or older get the new part numbering, in one transaction.
    platform::Status ApplyLoadedSheetRows(int16_t fileVersion) override;
    // After a failed read: forgets the loaded rows.
    void DiscardLoadedSheetRows() override;
    // The rows of 物件シート as block 15 holds them; the restore replaces them all in one transaction.
    platform::Result<std::string> SnapshotSheetRows() override;
    platform::Status RestoreSheetRows(std::string_view snapshot) override;

  private:
    EngineDatabase& db_;
};

}  // namespace summary

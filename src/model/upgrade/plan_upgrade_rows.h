#pragma once
// The estimation rows that the upgrade steps change. The steps run before the rows read with the file
// have replaced those of the database, so their changes are held and made once that has happened.
#include <cstdint>
#include <vector>

#include "model/sheet_row_store.h"

namespace model {

class DeferredSheetRows : public SheetRowStore {
  public:
    platform::Status CopySheetRows(SheetRowKind kind, int16_t from, int16_t to) override;
    platform::Status DeleteSheetRows(SheetRowKind kind, int16_t sheetNo) override;
    // Not known before the rows are in place; the steps ask through PruneWallRows instead.
    platform::Result<std::vector<int16_t>> GetSheetNumbersOfKind(int16_t kind) override;

    // Deletes the wall rows of every sheet number that is not in keep.
    void PruneWallRows(std::vector<int16_t> keep);

    // Makes the held changes in the order they were asked for; the first failure stops them.
    platform::Status ReplayOnto(SheetRowStore& rows) const;
    bool empty() const { return ops_.empty(); }

  private:
    enum class Action { Copy, Delete, PruneWalls };
    struct Op {
        Action action = Action::Delete;
        SheetRowKind kind = SheetRowKind::Other;
        int16_t a = 0;
        int16_t b = 0;
        std::vector<int16_t> keep;
    };
    std::vector<Op> ops_;
};

}  // namespace model

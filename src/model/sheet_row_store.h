#pragma once
// The estimation rows (物件シート of the engine database) that belong to plan elements through their
// sheet number. The plan model copies and deletes them with its kind records and carries them in
// block 15 of the plan file; the engine database implements this, and tests fake it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

// 種別 of the rows: 2 rooms, 3 fittings, 4 fixtures and other parts, 5 walls.
enum class SheetRowKind : int16_t { Heya = 2, Tategu = 3, Bihin = 4, Other = 5 };

class SheetRowStore {
  public:
    virtual ~SheetRowStore() = default;
    // Inserts a copy of every row of the kind whose シートNo is `from`, with シートNo `to`.
    virtual platform::Status CopySheetRows(SheetRowKind kind, int16_t from, int16_t to) = 0;
    // Deletes the rows of the kind whose シートNo is sheetNo.
    virtual platform::Status DeleteSheetRows(SheetRowKind kind, int16_t sheetNo) = 0;
    // The distinct シートNo values of the rows of a kind.
    virtual platform::Result<std::vector<int16_t>> GetSheetNumbersOfKind(int16_t kind) = 0;

    // The plan file's block 15, tag included. Unless a store overrides them, these keep no rows: the
    // block is written empty, and a block read is checked and passed over.
    //
    // Writes the rows of the open plan; the rows held for the write are dropped afterwards, whatever
    // the outcome.
    virtual platform::Status SaveSheetRowBlock(platform::ByteWriter& out);
    // Reads the block into memory; nothing takes effect yet.
    virtual platform::Status LoadSheetRowBlock(platform::ByteReader& in);
    // Once the whole plan file has been read: the loaded rows take effect, in one transaction.
    virtual platform::Status ApplyLoadedSheetRows(int16_t fileVersion);
    // After a failed read: the loaded rows are forgotten.
    virtual void DiscardLoadedSheetRows();

    // Every row of the open plan, for an undo snapshot to keep beside the records that own them;
    // RestoreSheetRows puts them back whole. A store that keeps no rows keeps "".
    virtual platform::Result<std::string> SnapshotSheetRows();
    virtual platform::Status RestoreSheetRows(std::string_view snapshot);
};

// Named entry points as the callers know them.
inline platform::Status CopyHeyaSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    return s.CopySheetRows(SheetRowKind::Heya, from, to);
}
inline platform::Status CopyTateguSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    return s.CopySheetRows(SheetRowKind::Tategu, from, to);
}
inline platform::Status CopyBihinSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    return s.CopySheetRows(SheetRowKind::Bihin, from, to);
}
inline platform::Status CopyOtherSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    return s.CopySheetRows(SheetRowKind::Other, from, to);
}
inline platform::Status DeleteHeyaSheetRows(SheetRowStore& s, int16_t no) {
    return s.DeleteSheetRows(SheetRowKind::Heya, no);
}
inline platform::Status DeleteTateguSheetRows(SheetRowStore& s, int16_t no) {
    return s.DeleteSheetRows(SheetRowKind::Tategu, no);
}
inline platform::Status DeleteBihinSheetRows(SheetRowStore& s, int16_t no) {
    return s.DeleteSheetRows(SheetRowKind::Bihin, no);
}
inline platform::Status DeleteOtherSheetRows(SheetRowStore& s, int16_t no) {
    return s.DeleteSheetRows(SheetRowKind::Other, no);
}

// A store that keeps nothing, for plans handled without a database (thumbnails, conversions).
class NoSheetRows : public SheetRowStore {
  public:
    platform::Status CopySheetRows(SheetRowKind, int16_t, int16_t) override { return {}; }
    platform::Status DeleteSheetRows(SheetRowKind, int16_t) override { return {}; }
    platform::Result<std::vector<int16_t>> GetSheetNumbersOfKind(int16_t) override {
        return std::vector<int16_t>{};
    }
};

}  // namespace model

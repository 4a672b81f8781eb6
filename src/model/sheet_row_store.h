#pragma once
// The estimation rows (物件シート of the engine database) that belong to plan elements through their
// sheet number. The plan model copies and deletes them with its kind records and carries them in
// block 15 of the plan file; the engine database implements this, and tests fake it.
#include <cstdint>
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
    virtual void CopySheetRows(SheetRowKind kind, int16_t from, int16_t to) = 0;
    // Deletes the rows of the kind whose シートNo is sheetNo.
    virtual void DeleteSheetRows(SheetRowKind kind, int16_t sheetNo) = 0;
    // The distinct シートNo values of the rows of a kind.
    virtual std::vector<int16_t> GetSheetNumbersOfKind(int16_t kind) = 0;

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
};

// Named entry points as the callers know them.
inline void CopyHeyaSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    s.CopySheetRows(SheetRowKind::Heya, from, to);
}
inline void CopyTateguSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    s.CopySheetRows(SheetRowKind::Tategu, from, to);
}
inline void CopyBihinSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    s.CopySheetRows(SheetRowKind::Bihin, from, to);
}
inline void CopyOtherSheetRows(SheetRowStore& s, int16_t from, int16_t to) {
    s.CopySheetRows(SheetRowKind::Other, from, to);
}
inline void DeleteHeyaSheetRows(SheetRowStore& s, int16_t no) {
    s.DeleteSheetRows(SheetRowKind::Heya, no);
}
inline void DeleteTateguSheetRows(SheetRowStore& s, int16_t no) {
    s.DeleteSheetRows(SheetRowKind::Tategu, no);
}
inline void DeleteBihinSheetRows(SheetRowStore& s, int16_t no) {
    s.DeleteSheetRows(SheetRowKind::Bihin, no);
}
inline void DeleteOtherSheetRows(SheetRowStore& s, int16_t no) {
    s.DeleteSheetRows(SheetRowKind::Other, no);
}

// A store that keeps nothing, for plans handled without a database (thumbnails, conversions).
class NoSheetRows : public SheetRowStore {
  public:
    void CopySheetRows(SheetRowKind, int16_t, int16_t) override {}
    void DeleteSheetRows(SheetRowKind, int16_t) override {}
    std::vector<int16_t> GetSheetNumbersOfKind(int16_t) override { return {}; }
};

}  // namespace model

#pragma once
// The estimation rows (物件シート of the engine database) that belong to plan elements through their
// sheet number. The plan model copies and deletes them with its kind records; the engine database
// implements this, and tests fake it.
#include <cstdint>
#include <vector>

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
};

// Named entry points as the callers know them.
inline void CopyHeyaSheetRows(SheetRowStore& s, int16_t from, int16_t to) { s.CopySheetRows(SheetRowKind::Heya, from, to); }
inline void CopyTateguSheetRows(SheetRowStore& s, int16_t from, int16_t to) { s.CopySheetRows(SheetRowKind::Tategu, from, to); }
inline void CopyBihinSheetRows(SheetRowStore& s, int16_t from, int16_t to) { s.CopySheetRows(SheetRowKind::Bihin, from, to); }
inline void CopyOtherSheetRows(SheetRowStore& s, int16_t from, int16_t to) { s.CopySheetRows(SheetRowKind::Other, from, to); }
inline void DeleteHeyaSheetRows(SheetRowStore& s, int16_t no) { s.DeleteSheetRows(SheetRowKind::Heya, no); }
inline void DeleteTateguSheetRows(SheetRowStore& s, int16_t no) { s.DeleteSheetRows(SheetRowKind::Tategu, no); }
inline void DeleteBihinSheetRows(SheetRowStore& s, int16_t no) { s.DeleteSheetRows(SheetRowKind::Bihin, no); }
inline void DeleteOtherSheetRows(SheetRowStore& s, int16_t no) { s.DeleteSheetRows(SheetRowKind::Other, no); }

// A store that keeps nothing, for plans handled without a database (thumbnails, conversions).
class NoSheetRows : public SheetRowStore {
public:
    void CopySheetRows(SheetRowKind, int16_t, int16_t) override {}
    void DeleteSheetRows(SheetRowKind, int16_t) override {}
    std::vector<int16_t> GetSheetNumbersOfKind(int16_t) override { return {}; }
};

}  // namespace model

#pragma once
// What each element kind with records of its own brings, in one table: its plan-file block, the change
// stamp its records count on, whether undo snapshots keep its table, the sheet kind of the estimation
// rows its records own, and its allocate, release and copy rules. Code that must treat every kind's
// records (copy, release, the upgrade walk, the plan file's blocks, undo) finds the row here and the
// record table through VisitKindPool, so a new kind is one row, one case there and its record layout.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/element_store.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "platform/result.h"

namespace model {

enum class UndoKeeps : uint8_t { No, Yes };
// Yes: every record of the kind names its element in Owner from the moment it is handed out, so a read
// can set right an owner that points elsewhere. No: a recycled record keeps what it held until the
// command that made it sets the owner, if it does.
enum class OwnerKept : uint8_t { No, Yes };

// The element and record an element copy has just made, for a kind's own follow-up.
struct CopiedRecord {
    ElementIndex element;
    ElementIndex copy;
    RecordIndex from;
    RecordIndex to;
};

struct KindRow {
    ElementKind kind;
    int16_t tag;      // plan-file block of the kind's records
    StampCode stamp;  // change stamp that counts their allocations and releases
    UndoKeeps undo;
    std::optional<SheetRowKind> rows;  // the estimation rows an element copy copies with a record
    std::string_view table;            // the name a read failure of the block gives
    RecordIndex (*allocate)(Plan& plan, ElementIndex owner);
    // A release frees the record even when its rows could not be deleted; that failure is returned.
    platform::Status (*release)(Plan& plan, SheetRowStore& rows, RecordIndex index);
    // nullptr: nothing. A failed row copy is returned; the copy stands all the same.
    platform::Status (*afterCopy)(Plan& plan, SheetRowStore& rows, const CopiedRecord& copied);
    OwnerKept owner = OwnerKept::No;
};

extern const std::array<KindRow, 15> kKindTable;

// The row of a kind, or of the kind whose records a block holds; nullptr for kinds without records and
// for other blocks.
const KindRow* KindRowOf(ElementKind kind);
const KindRow* KindRowOfTag(int16_t tag);

// Calls f with the kind's record table of each of `t` (KindRecordTables or tables with the same
// members, const or not); for kinds without records f is not called. Returns whether it was.
template <typename F, typename... Tables>
bool VisitKindPool(ElementKind kind, F&& f, Tables&... t) {
    switch (static_cast<ElementKind>(kind)) {
        case KindRoom:
            f(t.RoomRecords...);
            return true;
        case KindTategu:
            f(t.TateguRecords...);
            return true;
        case KindKabe:
            f(t.KabeRecords...);
            return true;
        case KindYaneFace:
            f(t.YaneFaceRecords...);
            return true;
        case KindBihin:
            f(t.BihinPlaceRecords...);
            return true;
        case KindDouma:
            f(t.DoumaRecords...);
            return true;
        case KindNokiBase:
            f(t.NokiBaseRecords...);
            return true;
        case KindKeraba:
            f(t.KerabaRecords...);
            return true;
        case KindEntotu:
            f(t.EntotuRecords...);
            return true;
        case KindRoofWindow:
            f(t.RoofWindowRecords...);
            return true;
        case KindKaidan:
            f(t.KaidanRecords...);
            return true;
        case KindGaikouPart:
            f(t.GaikouPartRecords...);
            return true;
        case KindGaikouArea:
            f(t.GaikouAreaRecords...);
            return true;
        case KindLine:
            f(t.LineRecords...);
            return true;
        case KindSunpou:
            f(t.SunpouRecords...);
            return true;
        case KindYaneOutline:
        case KindNokiLine:
        case KindYaneKabe:
        case KindGaisyu:
        case KindKiso:
        case KindYaneLine:
        case KindKabeatu:
        case KindGroup:
            return false;
    }
    return false;
}

}  // namespace model

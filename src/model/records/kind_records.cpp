/*
 * Hands out and takes back the per-kind records that elements refer to by index. Allocating bumps
 * the kind's change stamp, takes a record from its pool, clears it and sets defaults; releasing
 * bumps the same stamp, deletes the owner's sheet rows if HasSheet is set, and returns the record
 * to the pool. A failed deletion is reported in the status but does not keep the record. Rows are
 * found through Owner, so Owner and HasSheet must be right when a record is freed. FreeKindRecord
 * picks the release routine by element kind from a table.
 */
#include "model/records/kind_records.h"

#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_table.h"
#include "model/records/line_records.h"
#include "model/records/roof_thickness_records.h"
#include "model/records/stairs_step_records.h"
#include "model/records/sunpou_records.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_row_store.h"

namespace model {

namespace {

// A record from the free list comes back cleared, as a grown one starts, so that no field of its
// last owner survives; each allocator then sets its defaults.
template <typename Record>
RecordIndex Allocate(Plan& plan, RecordPool<Record>& pool, StampCode stamp) {
    BumpChangeStamp(plan, stamp);
    const RecordIndex i = TakePoolRecord(pool);
    pool[i] = Record{};
    return i;
}

// The common release of a record whose rows are of one sheet kind.
// The record is released whether or not its rows could be deleted.
template <typename Record>
platform::Status ReleaseWithRows(Plan& plan, SheetRowStore& rows, RecordPool<Record>& pool, RecordIndex index,
                                 StampCode stamp, SheetRowKind kind) {
    BumpChangeStamp(plan, stamp);
    platform::Status deleted;
    // Owner and HasSheet are read before the record goes back to the pool, where the next
    // allocation may take and clear it.
    if (pool[index].HasSheet != 0) deleted = rows.DeleteSheetRows(kind, pool[index].Owner.value());
    PushPoolRecord(pool, index);
    return deleted;
}

// For records without a HasSheet field, such as roof faces, eaves bases and KerabaRecord; with no
// rows to delete there is nothing to fail, hence no status.
template <typename Record>
void ReleasePlain(Plan& plan, RecordPool<Record>& pool, RecordIndex index, StampCode stamp) {
    BumpChangeStamp(plan, stamp);
    PushPoolRecord(pool, index);
}

}  // namespace

RecordIndex NewRoomRecord(Plan& plan, ElementIndex owner) {
    const RecordIndex i = Allocate(plan, plan.records.RoomRecords, TagRooms);
    RoomRecord& r = plan.records.RoomRecords[i];
    r.HasSheet = 0;
    r.Menseki = 0.0;
    r.Owner = owner;
    r.SheetID = 0;
    // The one default here that differs from a cleared record: 0 would stand for a texture, while
    // -1 means none.
    r.YukaMap = -1;
    return i;
}

// No owner is passed in, so the caller sets Owner before the record gets sheet rows; the release
// deletes rows by that number.
RecordIndex NewTateguRecord(Plan& plan) {
    const RecordIndex i = Allocate(plan, plan.records.TateguRecords, TagTategu);
    plan.records.TateguRecords[i].HasSheet = 0;
    plan.records.TateguRecords[i].SheetID = 0;
    return i;
}

RecordIndex NewKabeRecord(Plan& plan) {
    const RecordIndex i = Allocate(plan, plan.records.KabeRecords, TagKabe);
    plan.records.KabeRecords[i].HasSheet = 0;
    return i;
}

RecordIndex NewYaneFaceRecord(Plan& plan) {
    const RecordIndex i = Allocate(plan, plan.records.YaneFaceRecords, TagYaneFaces);
    // Clearing the record touches only its own fields. This reset goes through the plan with the
    // new index, so it can only follow the allocation.
    ResetYaneFaceAtumi(plan, i);
    return i;
}

RecordIndex NewBihinPlaceRecord(Plan& plan) {
    const RecordIndex i = Allocate(plan, plan.records.BihinPlaceRecords, TagBihin);
    plan.records.BihinPlaceRecords[i].HasSheet = 0;
    return i;
}

// The record comes back merely cleared; the caller fills in its owner and sheet.
RecordIndex NewDoumaRecord(Plan& plan) {
    return Allocate(plan, plan.records.DoumaRecords, TagDouma);
}

RecordIndex NewNokiBaseRecord(Plan& plan) {
    const RecordIndex i = Allocate(plan, plan.records.NokiBaseRecords, TagNokiBase);
    ResetNokiAtumi(plan, i);
    return i;
}

RecordIndex NewKerabaRecord(Plan& plan) {
    return Allocate(plan, plan.records.KerabaRecords, TagKeraba);
}

RecordIndex NewEntotuRecord(Plan& plan) {
    return Allocate(plan, plan.records.EntotuRecords, TagEntotu);
}

RecordIndex NewRoofWindowRecord(Plan& plan) {
    return Allocate(plan, plan.records.RoofWindowRecords, TagRoofWindows);
}

RecordIndex NewKaidanRecord(Plan& plan, ElementIndex owner) {
    const RecordIndex i = Allocate(plan, plan.records.KaidanRecords, TagKaidan);
    KaidanRecord& r = plan.records.KaidanRecords[i];
    r.HasSheet = 0;
    r.Owner = owner;
    // -1 means no default sheet; a cleared record would say 0.
    r.SheetID = -1;
    // Both step calls take the record's index, so they run once the record is cleared and has its
    // owner.
    ResetKaidanStep(plan, i);
    SizeKaidanStepPairs(plan, i);
    return i;
}

RecordIndex NewGaikouPartRecord(Plan& plan, ElementIndex owner) {
    const RecordIndex i = Allocate(plan, plan.records.GaikouPartRecords, TagGaikouParts);
    GaikouPartRecord& r = plan.records.GaikouPartRecords[i];
    // Must be -1 for a part without a symbol: with the cleared 0, freeing the part would treat
    // layer 0 as its symbol and might release it.
    r.SymbolSheet = -1;
    r.Owner = owner;
    r.HasSheet = 0;
    return i;
}

// Allocating an exterior area counts on the placed-part stamp; changing its settings bumps its own.
RecordIndex NewGaikouAreaRecord(Plan& plan, ElementIndex owner) {
    const RecordIndex i = Allocate(plan, plan.records.GaikouAreaRecords, TagGaikouParts);
    GaikouAreaRecord& r = plan.records.GaikouAreaRecords[i];
    r.Owner = owner;
    r.HasSheet = 0;
    return i;
}

platform::Status FreeRoomRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.RoomRecords, index, TagRooms, SheetRowKind::Heya);
}

platform::Status FreeTateguRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.TateguRecords, index, TagTategu, SheetRowKind::Tategu);
}

// Does not use ReleaseWithRows, because a wall of type 2 has two sets of rows to delete.
platform::Status FreeKabeRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    BumpChangeStamp(plan, TagKabe);
    const KabeRecord& r = plan.records.KabeRecords[index];
    platform::Status deleted;
    if (r.HasSheet != 0) {
        deleted.Join(DeleteOtherSheetRows(rows, r.Owner.value()));
        // The second set lies under a negative number: owner 12 uses -13. The added 1 keeps owner
        // 0 apart, giving -1 instead of 0 again. This deletion runs even if the first one failed,
        // and both results are joined in the status.
        if (r.Type == 2)
            deleted.Join(DeleteOtherSheetRows(rows, static_cast<int16_t>(-(r.Owner.value() + 1))));
    }
    PushPoolRecord(plan.records.KabeRecords, index);
    return deleted;
}

void FreeYaneFaceRecord(Plan& plan, RecordIndex index) {
    ReleasePlain(plan, plan.records.YaneFaceRecords, index, TagYaneFaces);
}

platform::Status FreeBihinPlaceRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.BihinPlaceRecords, index, TagBihin, SheetRowKind::Bihin);
}

// The rows go under the Bihin kind, as they do for chimneys, roof windows, stairs and exterior
// areas, so the owner number is what tells them apart.
platform::Status FreeDoumaRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.DoumaRecords, index, TagDouma, SheetRowKind::Bihin);
}

void FreeNokiBaseRecord(Plan& plan, RecordIndex index) {
    ReleasePlain(plan, plan.records.NokiBaseRecords, index, TagNokiBase);
}

void FreeKerabaRecord(Plan& plan, RecordIndex index) {
    ReleasePlain(plan, plan.records.KerabaRecords, index, TagKeraba);
}

platform::Status FreeEntotuRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.EntotuRecords, index, TagEntotu, SheetRowKind::Bihin);
}

platform::Status FreeRoofWindowRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.RoofWindowRecords, index, TagRoofWindows,
                           SheetRowKind::Bihin);
}

platform::Status FreeKaidanRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.KaidanRecords, index, TagKaidan, SheetRowKind::Bihin);
}

// Beyond its rows, a part may hold a symbol layer that other parts share, so the layer goes only
// with its last user. If parts 4 and 7 both use layer 3, freeing 4 keeps the layer and freeing 7
// afterwards releases it.
platform::Status FreeGaikouPartRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    BumpChangeStamp(plan, TagGaikouParts);
    const GaikouPartRecord& r = plan.records.GaikouPartRecords[index];
    platform::Status deleted;
    if (r.HasSheet != 0) deleted = DeleteBihinSheetRows(rows, r.Owner.value());
    // The part being freed may still stand on the layer; only the other parts keep the symbol.
    const SheetLayerIndex symbol{r.SymbolSheet};
    if (symbol != kNoSheetLayer && !IsGaikouSymbolUsedBesides(plan, symbol, index)) {
        ReleaseSheetLayer(plan.sheet, symbol);
    }
    // Comes last because r refers to this record and is read above for the rows and the symbol.
    PushPoolRecord(plan.records.GaikouPartRecords, index);
    return deleted;
}

platform::Status FreeGaikouAreaRecord(Plan& plan, SheetRowStore& rows, RecordIndex index) {
    return ReleaseWithRows(plan, rows, plan.records.GaikouAreaRecords, index, TagGaikouParts,
                           SheetRowKind::Bihin);
}

platform::Status FreeKindRecord(Plan& plan, SheetRowStore& rows, RecordIndex index, ElementKind kind) {
    // A kind without a table row has nothing to release, so the call succeeds and the index goes
    // unused.
    if (const KindRow* row = KindRowOf(kind)) return row->release(plan, rows, index);
    return {};
}

bool IsGaikouSymbolUsedBesides(const Plan& plan, SheetLayerIndex sheetLayer, RecordIndex record) {
    const ElementStore& s = plan.elements;
    // Only elements on the LayerGaikou layer are searched; a part standing elsewhere would not
    // keep the symbol.
    for (ElementIndex i : LayerElements(plan, LayerGaikou)) {
        const PlanElement& e = s.At(i);
        // The kind is tested first, since KindIndex points into this pool only for exterior parts.
        // Holds then guards the lookup below against an index the pool does not hold.
        if (e.Kind() != KindGaikouPart || e.KindIndex == record ||
            !plan.records.GaikouPartRecords.Holds(e.KindIndex))
            continue;
        if (SheetLayerIndex{plan.records.GaikouPartRecords[e.KindIndex].SymbolSheet} == sheetLayer)
            return true;
    }
    return false;
}

}  // namespace model

#include "model/records/kind_records.h"

#include "model/change_stamps.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/line_records.h"
#include "model/records/roof_thickness_records.h"
#include "model/records/stairs_step_records.h"
#include "model/records/sunpou_records.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_row_store.h"

namespace model {

namespace {

template <typename Record>
int16_t Allocate(Plan& plan, RecordPool<Record>& pool, int16_t stamp) {
    BumpChangeStamp(plan, stamp);
    return TakePoolRecord(pool);
}

// The common release of a record whose rows are of one sheet kind.
// The record is released whether or not its rows could be deleted.
template <typename Record>
platform::Status ReleaseWithRows(Plan& plan, SheetRowStore& rows, RecordPool<Record>& pool, int16_t index,
                                 int16_t stamp, SheetRowKind kind) {
    BumpChangeStamp(plan, stamp);
    platform::Status deleted;
    if (pool[index].HasSheet != 0) deleted = rows.DeleteSheetRows(kind, pool[index].Owner);
    PushPoolRecord(pool, index);
    return deleted;
}

template <typename Record>
void ReleasePlain(Plan& plan, RecordPool<Record>& pool, int16_t index, int16_t stamp) {
    BumpChangeStamp(plan, stamp);
    PushPoolRecord(pool, index);
}

}  // namespace

int16_t NewRoomRecord(Plan& plan, int16_t owner) {
    int16_t i = Allocate(plan, plan.records.RoomRecords, TagRooms);
    RoomRecord& r = plan.records.RoomRecords[i];
    r.HasSheet = 0;
    r.Menseki = 0.0;
    r.Owner = owner;
    r.SheetID = 0;
    r.Texture = -1;
    return i;
}

int16_t NewTateguRecord(Plan& plan) {
    int16_t i = Allocate(plan, plan.records.TateguRecords, TagTategu);
    plan.records.TateguRecords[i].HasSheet = 0;
    plan.records.TateguRecords[i].SheetID = 0;
    return i;
}

int16_t NewKabeRecord(Plan& plan) {
    int16_t i = Allocate(plan, plan.records.KabeRecords, TagKabe);
    plan.records.KabeRecords[i].HasSheet = 0;
    return i;
}

int16_t NewYaneFaceRecord(Plan& plan) {
    int16_t i = Allocate(plan, plan.records.YaneFaceRecords, TagYaneFaces);
    ResetYaneFaceAtumi(plan, i);
    return i;
}

int16_t NewBihinPlaceRecord(Plan& plan) {
    int16_t i = Allocate(plan, plan.records.BihinPlaceRecords, TagBihin);
    plan.records.BihinPlaceRecords[i].HasSheet = 0;
    return i;
}

int16_t NewDoumaRecord(Plan& plan) {
    return Allocate(plan, plan.records.DoumaRecords, TagDouma);
}

int16_t NewNokiBaseRecord(Plan& plan) {
    int16_t i = Allocate(plan, plan.records.NokiBaseRecords, TagNokiBase);
    ResetNokiAtumi(plan, i);
    return i;
}

int16_t NewKerabaRecord(Plan& plan) {
    return Allocate(plan, plan.records.KerabaRecords, TagKeraba);
}

int16_t NewEntotuRecord(Plan& plan) {
    return Allocate(plan, plan.records.EntotuRecords, TagEntotu);
}

int16_t NewRoofWindowRecord(Plan& plan) {
    return Allocate(plan, plan.records.RoofWindowRecords, TagRoofWindows);
}

int16_t NewKaidanRecord(Plan& plan, int16_t owner) {
    int16_t i = Allocate(plan, plan.records.KaidanRecords, TagKaidan);
    KaidanRecord& r = plan.records.KaidanRecords[i];
    r.HasSheet = 0;
    r.Owner = owner;
    r.SheetID = -1;
    ResetKaidanStep(plan, i);
    SizeKaidanStepPairs(plan, i);
    return i;
}

int16_t NewGaikouPartRecord(Plan& plan, int16_t owner) {
    int16_t i = Allocate(plan, plan.records.GaikouPartRecords, TagGaikouParts);
    GaikouPartRecord& r = plan.records.GaikouPartRecords[i];
    r.SymbolSheet = -1;
    r.Owner = owner;
    r.HasSheet = 0;
    return i;
}

// Allocating an exterior area counts on the placed-part stamp; changing its settings bumps its own.
int16_t NewGaikouAreaRecord(Plan& plan, int16_t owner) {
    int16_t i = Allocate(plan, plan.records.GaikouAreaRecords, TagGaikouParts);
    GaikouAreaRecord& r = plan.records.GaikouAreaRecords[i];
    r.Owner = owner;
    r.HasSheet = 0;
    return i;
}

platform::Status FreeRoomRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.RoomRecords, index, TagRooms, SheetRowKind::Heya);
}

platform::Status FreeTateguRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.TateguRecords, index, TagTategu, SheetRowKind::Tategu);
}

platform::Status FreeKabeRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    BumpChangeStamp(plan, TagKabe);
    const KabeRecord& r = plan.records.KabeRecords[index];
    platform::Status deleted;
    if (r.HasSheet != 0) {
        deleted.Join(DeleteOtherSheetRows(rows, r.Owner));
        if (r.Type == 2) deleted.Join(DeleteOtherSheetRows(rows, static_cast<int16_t>(-(r.Owner + 1))));
    }
    PushPoolRecord(plan.records.KabeRecords, index);
    return deleted;
}

void FreeYaneFaceRecord(Plan& plan, int16_t index) {
    ReleasePlain(plan, plan.records.YaneFaceRecords, index, TagYaneFaces);
}

platform::Status FreeBihinPlaceRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.BihinPlaceRecords, index, TagBihin, SheetRowKind::Bihin);
}

platform::Status FreeDoumaRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.DoumaRecords, index, TagDouma, SheetRowKind::Bihin);
}

void FreeNokiBaseRecord(Plan& plan, int16_t index) {
    ReleasePlain(plan, plan.records.NokiBaseRecords, index, TagNokiBase);
}

void FreeKerabaRecord(Plan& plan, int16_t index) {
    ReleasePlain(plan, plan.records.KerabaRecords, index, TagKeraba);
}

platform::Status FreeEntotuRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.EntotuRecords, index, TagEntotu, SheetRowKind::Bihin);
}

platform::Status FreeRoofWindowRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.RoofWindowRecords, index, TagRoofWindows,
                           SheetRowKind::Bihin);
}

platform::Status FreeKaidanRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.KaidanRecords, index, TagKaidan, SheetRowKind::Bihin);
}

platform::Status FreeGaikouPartRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    BumpChangeStamp(plan, TagGaikouParts);
    const GaikouPartRecord& r = plan.records.GaikouPartRecords[index];
    platform::Status deleted;
    if (r.HasSheet != 0) deleted = DeleteBihinSheetRows(rows, r.Owner);
    if (r.SymbolSheet != -1 && !IsGaikouSymbolUsed(plan, r.SymbolSheet)) {
        ReleaseSheetLayer(plan.sheet, r.SymbolSheet);
    }
    PushPoolRecord(plan.records.GaikouPartRecords, index);
    return deleted;
}

platform::Status FreeGaikouAreaRecord(Plan& plan, SheetRowStore& rows, int16_t index) {
    return ReleaseWithRows(plan, rows, plan.records.GaikouAreaRecords, index, TagGaikouParts,
                           SheetRowKind::Bihin);
}

platform::Status FreeKindRecord(Plan& plan, SheetRowStore& rows, int16_t index, int16_t kind) {
    switch (static_cast<ElementKind>(kind)) {
        case KindRoom:
            return FreeRoomRecord(plan, rows, index);
        case KindTategu:
            return FreeTateguRecord(plan, rows, index);
        case KindKabe:
            return FreeKabeRecord(plan, rows, index);
        case KindYaneFace:
            FreeYaneFaceRecord(plan, index);
            return {};
        case KindBihin:
            return FreeBihinPlaceRecord(plan, rows, index);
        case KindDouma:
            return FreeDoumaRecord(plan, rows, index);
        case KindNokiBase:
            FreeNokiBaseRecord(plan, index);
            return {};
        case KindKeraba:
            FreeKerabaRecord(plan, index);
            return {};
        case KindEntotu:
            return FreeEntotuRecord(plan, rows, index);
        case KindRoofWindow:
            return FreeRoofWindowRecord(plan, rows, index);
        case KindKaidan:
            return FreeKaidanRecord(plan, rows, index);
        case KindGaikouPart:
            return FreeGaikouPartRecord(plan, rows, index);
        case KindGaikouArea:
            return FreeGaikouAreaRecord(plan, rows, index);
        case KindLine:
            FreeLineRecord(plan, index);
            return {};
        case KindSunpou:
            FreeSunpouRecord(plan, index);
            return {};
        case KindYaneOutline:
        case KindNokiLine:
        case KindYaneKabe:
        case KindGaisyu:
        case KindKiso:
        case KindYaneLine:
        case KindKabeatu:
        case KindGroup:
            return {};
    }
    return {};
}

bool IsGaikouSymbolUsed(const Plan& plan, int16_t sheetLayer) {
    const auto& pool = plan.elements.ElementPool;
    for (int16_t i = plan.elements.LayerHeads[LayerGaikou].Head; i != -1;
         i = pool[static_cast<size_t>(i)].LayerNext) {
        const PlanElement& e = pool[static_cast<size_t>(i)];
        if (e.Kind() != KindGaikouPart || e.KindIndex == -1) continue;
        if (plan.records.GaikouPartRecords[e.KindIndex].SymbolSheet == sheetLayer) return true;
    }
    return false;
}

}  // namespace model

#pragma once
// The pooled tables of kind records, their allocate and release operations and the release by kind
// that element deletion uses. Each allocation and release bumps the table's change stamp; a record's
// own estimation rows follow it (copied with the element, deleted with the record).
#include <cstdint>

#include "model/element_kind.h"
#include "model/records/kind_record_types.h"
#include "model/records/record_pool.h"
#include "model/sheet_indices.h"
#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

struct KindRecordTables {
    RecordPool<RoomRecord> RoomRecords;
    RecordPool<TateguRecord> TateguRecords;
    RecordPool<KabeRecord> KabeRecords;
    RecordPool<YaneFaceRecord> YaneFaceRecords;
    RecordPool<BihinPlaceRecord> BihinPlaceRecords;
    RecordPool<DoumaRecord> DoumaRecords;
    RecordPool<NokiBaseRecord> NokiBaseRecords;
    RecordPool<KerabaRecord> KerabaRecords;
    RecordPool<EntotuRecord> EntotuRecords;
    RecordPool<RoofWindowRecord> RoofWindowRecords;
    RecordPool<KaidanRecord> KaidanRecords;
    RecordPool<GaikouPartRecord> GaikouPartRecords;
    RecordPool<GaikouAreaRecord> GaikouAreaRecords;
    RecordPool<LineRecord> LineRecords;
    RecordPool<SunpouRecord> SunpouRecords;
};

RecordIndex NewRoomRecord(Plan& plan, ElementIndex owner);
RecordIndex NewTateguRecord(Plan& plan);
RecordIndex NewKabeRecord(Plan& plan);
RecordIndex NewYaneFaceRecord(Plan& plan);
RecordIndex NewBihinPlaceRecord(Plan& plan);
RecordIndex NewDoumaRecord(Plan& plan);
RecordIndex NewNokiBaseRecord(Plan& plan);
RecordIndex NewKerabaRecord(Plan& plan);
RecordIndex NewEntotuRecord(Plan& plan);
RecordIndex NewRoofWindowRecord(Plan& plan);
// The owner must already have its vertices: the step pairs are sized by them.
RecordIndex NewKaidanRecord(Plan& plan, ElementIndex owner);
RecordIndex NewGaikouPartRecord(Plan& plan, ElementIndex owner);
RecordIndex NewGaikouAreaRecord(Plan& plan, ElementIndex owner);

platform::Status FreeRoomRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
platform::Status FreeTateguRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
platform::Status FreeKabeRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
void FreeYaneFaceRecord(Plan& plan, RecordIndex index);
platform::Status FreeBihinPlaceRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
platform::Status FreeDoumaRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
void FreeNokiBaseRecord(Plan& plan, RecordIndex index);
void FreeKerabaRecord(Plan& plan, RecordIndex index);
platform::Status FreeEntotuRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
platform::Status FreeRoofWindowRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
platform::Status FreeKaidanRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
// Releases the part's symbol layer too once no placed part of the exterior layer refers to it.
platform::Status FreeGaikouPartRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);
// Exterior areas are released like the others, so their rows do not pass to a later element that
// reuses the index.
platform::Status FreeGaikouAreaRecord(Plan& plan, SheetRowStore& rows, RecordIndex index);

// Releases the record of an element of the given kind (Flags And KindMask); kinds without a table
// release nothing. A release with estimation rows releases the record even when deleting the rows
// fails; the failure is returned.
platform::Status FreeKindRecord(Plan& plan, SheetRowStore& rows, RecordIndex index, ElementKind kind);

// True when a placed part of the exterior layer has its symbol on the sheet layer, passing over the
// part whose record is `record` (kNoRecord: none).
bool IsGaikouSymbolUsedBesides(const Plan& plan, SheetLayerIndex sheetLayer, RecordIndex record);

}  // namespace model

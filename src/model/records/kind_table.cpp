/*
 * Ties each element kind that has records to its plan-file block, change stamp, undo rule,
 * estimation sheet kind and record operations. Callers look up a row by kind or by block tag and
 * then call through its function pointers, so they need no switch of their own. Small adapters
 * here give allocators without an owner, releases without a status and the follow-ups of a copy
 * the signatures the row expects.
 */
#include "model/records/kind_table.h"

#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/bihin_table.h"
#include "model/records/line_records.h"
#include "model/records/roof_thickness_records.h"
#include "model/records/stairs_step_records.h"
#include "model/records/sunpou_records.h"

namespace model {

namespace {

using Undo = UndoKeeps;
// For kinds whose element copy has no estimation rows to copy.
constexpr std::optional<SheetRowKind> kNoRows;

// Reads the copy's record, not the source's, so HasSheet and Type must already have been copied
// when this runs.
platform::Status CopyWallFaceRows(Plan& plan, SheetRowStore& rows, const CopiedRecord& c) {
    // The second face of a type-2 wall has rows of its own; the copy keeps Type 2 and needs them.
    const KabeRecord& r = plan.records.KabeRecords[c.to];
    if (r.HasSheet == 0 || r.Type != 2) return {};
    // The second face is keyed by the negated element index less one: element 0 gives -1, element
    // 4 gives -5. Without the extra one, element 0 would share its key with the first face.
    return CopyOtherSheetRows(rows, static_cast<int16_t>(-(c.element.value() + 1)),
                              static_cast<int16_t>(-(c.copy.value() + 1)));
}

// Kinds whose records own no estimation rows release without a failure of their own.
template <void (*Free)(Plan&, RecordIndex)>
platform::Status ReleasePlain(Plan& plan, SheetRowStore&, RecordIndex index) {
    // The rows argument goes unused, and the status is a plain success because Free returns
    // nothing.
    Free(plan, index);
    return {};
}

}  // namespace

// The kinds marked OwnerKept::Yes are those whose allocator takes the owner; the lambdas drop it,
// so their rows keep the default No.
const std::array<KindRow, 15> kKindTable{{
    {KindRoom, TagRooms, TagRooms, Undo::Yes, SheetRowKind::Heya, "rooms", NewRoomRecord, FreeRoomRecord,
     nullptr, OwnerKept::Yes},
    {KindTategu, TagTategu, TagTategu, Undo::Yes, SheetRowKind::Tategu, "fittings",
     [](Plan& p, ElementIndex) { return NewTateguRecord(p); }, FreeTateguRecord, nullptr},
    {KindKabe, TagKabe, TagKabe, Undo::Yes, SheetRowKind::Other, "walls",
     [](Plan& p, ElementIndex) { return NewKabeRecord(p); }, FreeKabeRecord, CopyWallFaceRows},
    {KindYaneFace, TagYaneFaces, TagYaneFaces, Undo::No, kNoRows, "roof faces",
     [](Plan& p, ElementIndex) { return NewYaneFaceRecord(p); }, ReleasePlain<FreeYaneFaceRecord>,
     [](Plan& p, SheetRowStore&, const CopiedRecord& c) {
         // The thickness sits in a table beside the records, so copying the record alone would
         // leave the copy with the default.
         CopyYaneFaceAtumi(p, c.from, c.to);
         return platform::Status{};
     }},
    {KindBihin, TagBihin, TagBihin, Undo::Yes, SheetRowKind::Bihin, "fixtures",
     [](Plan& p, ElementIndex) { return NewBihinPlaceRecord(p); }, FreeBihinPlaceRecord,
     [](Plan& p, SheetRowStore&, const CopiedRecord& c) {
         // The copy is one more placed fixture of its SubType, which must be set on the copied
         // element by now.
         ChangeBihinUseCount(p, p.elements.At(c.copy).SubType, BihinUse::Add);
         return platform::Status{};
     }},
    {KindDouma, TagDouma, TagDouma, Undo::No, SheetRowKind::Bihin, "dormers",
     [](Plan& p, ElementIndex) { return NewDoumaRecord(p); }, FreeDoumaRecord, nullptr},
    {KindNokiBase, TagNokiBase, TagNokiBase, Undo::No, kNoRows, "eaves bases",
     [](Plan& p, ElementIndex) { return NewNokiBaseRecord(p); }, ReleasePlain<FreeNokiBaseRecord>,
     [](Plan& p, SheetRowStore&, const CopiedRecord& c) {
         // Eaves bases have a thickness table of their own, also indexed by record.
         CopyNokiAtumi(p, c.from, c.to);
         return platform::Status{};
     }},
    {KindKeraba, TagKeraba, TagKeraba, Undo::No, kNoRows, "verges",
     [](Plan& p, ElementIndex) { return NewKerabaRecord(p); }, ReleasePlain<FreeKerabaRecord>, nullptr},
    {KindEntotu, TagEntotu, TagEntotu, Undo::No, SheetRowKind::Bihin, "chimneys",
     [](Plan& p, ElementIndex) { return NewEntotuRecord(p); }, FreeEntotuRecord, nullptr},
    {KindRoofWindow, TagRoofWindows, TagRoofWindows, Undo::No, SheetRowKind::Bihin, "roof windows",
     [](Plan& p, ElementIndex) { return NewRoofWindowRecord(p); }, FreeRoofWindowRecord, nullptr},
    {KindKaidan, TagKaidan, TagKaidan, Undo::Yes, SheetRowKind::Bihin, "stairs", NewKaidanRecord,
     FreeKaidanRecord,
     [](Plan& p, SheetRowStore&, const CopiedRecord& c) {
         CopyKaidanStep(p, c.from, c.to);
         return platform::Status{};
     },
     OwnerKept::Yes},
    {KindGaikouPart, TagGaikouParts, TagGaikouParts, Undo::Yes, SheetRowKind::Bihin, "exterior parts",
     NewGaikouPartRecord, FreeGaikouPartRecord, nullptr, OwnerKept::Yes},
    // Exterior areas count on the stamp of the placed parts.
    {KindGaikouArea, TagGaikouAreas, TagGaikouParts, Undo::Yes, SheetRowKind::Bihin, "exterior areas",
     NewGaikouAreaRecord, FreeGaikouAreaRecord, nullptr, OwnerKept::Yes},
    {KindLine, TagLines, TagLines, Undo::Yes, kNoRows, "lines", AllocLineRecord, ReleasePlain<FreeLineRecord>,
     nullptr, OwnerKept::Yes},
    {KindSunpou, TagSunpou, TagSunpou, Undo::Yes, kNoRows, "dimensions", AllocSunpouRecord,
     ReleasePlain<FreeSunpouRecord>, nullptr, OwnerKept::Yes},
}};

// The pointer refers into the constant table, so callers may keep it but never free it.
const KindRow* KindRowOf(ElementKind kind) {
    for (const KindRow& row : kKindTable)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Matches the block tag, not the stamp: TagGaikouParts is also the stamp of the exterior areas,
// yet it finds the parts' row.
const KindRow* KindRowOfTag(int16_t tag) {
    for (const KindRow& row : kKindTable)
        if (row.tag == tag) return &row;
    return nullptr;
}

}  // namespace model

/*
 * Copies the record behind a sheet entry into a newly allocated slot and returns that slot for the
 * caller to store. DuplicateSheetEntity picks the table and its allocator by OpCode, and CopyInto
 * does the bounds check, copy and placement. The entry itself is not changed.
 */
#include "sheet/engine/sheet_duplicate.h"

#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet {
namespace {

template <typename Record>
bool HasSlot(const model::SheetTable<Record>& table, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < table.Records.size();
}

// Allocation may move the records, so the source is copied out first.
template <typename Record, typename Alloc>
int32_t CopyInto(model::SheetTable<Record>& table, int32_t index, Alloc alloc) {
    // The unchanged index is the sole sign that nothing was copied: index 3 in a table of three
    // records comes back as 3, with no slot allocated.
    if (!HasSlot(table, index)) return index;
    Record copy = table.Records[static_cast<size_t>(index)];
    int32_t slot = alloc();
    table.Records[static_cast<size_t>(slot)] = std::move(copy);
    return slot;
}

}  // namespace

int32_t DuplicateSheetEntity(model::SheetStore& store, const model::SheetOp& entry, int32_t entityIndex) {
    switch (entry.OpCode) {
        case model::SheetOpLine:
            return CopyInto(store.SheetLines, entityIndex, [&] { return AllocSheetLine(store); });
        case model::SheetOpText:
            return CopyInto(store.SheetTexts, entityIndex, [&] { return int32_t{AllocSheetText(store)}; });
        case model::SheetOpPolygon: {
            // Checked here as well as in CopyInto, so that slot below is sure to be a new one and
            // not the source index.
            if (!HasSlot(store.SheetPolygons, entityIndex)) return entityIndex;
            // Taken before the allocation, like the record itself; a polygon without a stored
            // extra passes on a default one.
            model::SheetPolygonExtra extra;
            if (static_cast<size_t>(entityIndex) < store.SheetPolygonExtras.size())
                extra = store.SheetPolygonExtras[static_cast<size_t>(entityIndex)];
            int32_t slot =
                CopyInto(store.SheetPolygons, entityIndex, [&] { return AllocSheetPolygon(store); });
            store.SheetPolygonExtras[static_cast<size_t>(slot)] = std::move(extra);
            return slot;
        }
        case model::SheetOpArea:
            return CopyInto(store.SheetAreas, entityIndex, [&] { return AllocSheetArea(store); });
        case model::SheetOpImage:
            return CopyInto(store.SheetImages, entityIndex, [&] { return AllocSheetImage(store); });
        case model::SheetOpSunpou:
            return CopyInto(store.SheetSunpous, entityIndex, [&] { return AllocSheetSunpou(store); });
        case model::SheetOpObject:
            return CopyInto(store.SheetObjects, entityIndex, [&] { return AllocSheetObject(store); });
        // A group header's EntityIndex is a member count, not a table index, so it has no record
        // to copy.
        case model::SheetOpGroup:
            return entityIndex;
    }
    return entityIndex;  // deleted entries and unknown kinds
}

}  // namespace sheet

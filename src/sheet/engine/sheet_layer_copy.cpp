/*
 * Gathers entries from a source layer into a separate vector, duplicates their entities when
 * asked, then writes them to the destination. Both copy paths share one walk over top-level
 * entries, in which a group counts as a single block. The vector is complete before the
 * destination changes, so source and destination may be the same layer. The destination list is
 * grown before the entries are written into it.
 */
#include "sheet/engine/sheet_layer_copy.h"

#include <algorithm>

#include "sheet/engine/sheet_duplicate.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

enum class Pick { Selected, Live };

bool IsLiveGroupHeader(const model::SheetOp& e) {
    return e.OpCode == model::SheetOpGroup;
}

bool Wanted(const model::SheetOp& e, Pick pick) {
    if (e.IsDeleted()) return false;
    switch (pick) {
        case Pick::Selected:
            return (e.OpFlags & model::kSheetOpSelected) != 0;
        case Pick::Live:
            return true;
    }
    return false;
}

// Top-level entries only: a group header is looked at, then its members are skipped or taken whole.
std::vector<model::SheetOp> TakeEntries(const model::SheetLayer& layer, Pick pick) {
    std::vector<model::SheetOp> out;
    int32_t count = std::min<int32_t>(layer.Count, static_cast<int32_t>(layer.Ops.size()));
    for (int32_t i = 0; i < count;) {
        const model::SheetOp& e = layer.Ops[static_cast<size_t>(i)];
        int32_t span = 1;
        // A header's EntityIndex is the number of entries that follow it in its group, clamped to
        // what the list still holds. A header at index 3 with EntityIndex 5 in a list of 6 gets 2,
        // so its span of 3 ends with the list.
        if (IsLiveGroupHeader(e)) span += std::clamp<int32_t>(e.EntityIndex, 0, count - 1 - i);
        // Members are taken without a look at their own flags, so the header's count still fits
        // the copied block.
        if (Wanted(e, pick)) out.insert(out.end(), layer.Ops.begin() + i, layer.Ops.begin() + i + span);
        i += span;
    }
    return out;
}

void DuplicateEntities(model::SheetStore& store, std::vector<model::SheetOp>& entries, EntityCopy copy) {
    switch (copy) {
        case EntityCopy::Shared:
            return;
        case EntityCopy::Duplicated:
            for (model::SheetOp& e : entries) e.EntityIndex = DuplicateSheetEntity(store, e, e.EntityIndex);
            return;
    }
}

}  // namespace

void CopySheetSelection(model::SheetStore& store, model::SheetLayerIndex src, model::SheetLayerIndex dst,
                        EntityCopy copy) {
    std::vector<model::SheetOp> entries = TakeEntries(SheetLayerAt(store, src), Pick::Selected);
    DuplicateEntities(store, entries, copy);
    model::SheetLayer& d = SheetLayerAt(store, dst);
    int32_t n = static_cast<int32_t>(entries.size());
    // Capacity is the highest index, not the number of slots. With Count 8, Capacity 10 and 3 new
    // entries, 11 >= 10 raises Capacity to 13.
    if (d.Count + n >= d.Capacity) ResizeSheetLayer(d, d.Capacity + n);
    if (d.Ops.size() < static_cast<size_t>(d.Capacity) + 1) ResizeSheetLayer(d, d.Capacity);
    std::copy(entries.begin(), entries.end(), d.Ops.begin() + d.Count);
    d.Count = static_cast<int16_t>(d.Count + n);
}

std::vector<model::SheetOp> CopyLiveSheetEntries(model::SheetStore& store, model::SheetLayerIndex layer,
                                                 EntityCopy copy) {
    std::vector<model::SheetOp> entries = TakeEntries(SheetLayerAt(store, layer), Pick::Live);
    DuplicateEntities(store, entries, copy);
    return entries;
}

void ReplaceSheetLayerContents(model::SheetStore& store, model::SheetLayerIndex src,
                               model::SheetLayerIndex dst, EntityCopy copy) {
    std::vector<model::SheetOp> entries = CopyLiveSheetEntries(store, src, copy);
    const model::SheetLayer& s = SheetLayerAt(store, src);
    // Scale and Count are read before the writes below, which would change them when src and dst
    // are one layer.
    float scale = s.Scale;
    int16_t srcCount = s.Count;
    model::SheetLayer& d = SheetLayerAt(store, dst);
    d.Scale = scale;
    d.Count = 0;
    // The source's Count includes deleted entries, so it is never less than the number of entries
    // taken.
    if (srcCount >= d.Capacity) ResizeSheetLayer(d, d.Capacity + srcCount);
    if (d.Ops.size() < static_cast<size_t>(d.Capacity) + 1) ResizeSheetLayer(d, d.Capacity);
    std::copy(entries.begin(), entries.end(), d.Ops.begin());
    d.Count = static_cast<int16_t>(entries.size());
}

}  // namespace sheet

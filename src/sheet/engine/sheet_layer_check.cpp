#include "sheet/engine/sheet_layer_check.h"

#include <array>
#include <cstdint>

#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_regroup.h"

namespace sheet {
namespace {

bool InTable(int32_t index, int32_t count) {
    return index >= 0 && index < count;
}

// True when the entry names a record of its table (or is a header).
bool IsKnownEntry(const model::SheetStore& store, const model::SheetOp& e) {
    switch (static_cast<model::SheetOpCode>(e.OpCode)) {
        case model::SheetOpLine:
            return InTable(e.EntityIndex, store.SheetLines.Count);
        case model::SheetOpText:
            return InTable(e.EntityIndex, store.SheetTexts.Count);
        case model::SheetOpPolygon:
            return InTable(e.EntityIndex, store.SheetPolygons.Count);
        case model::SheetOpArea:
            return InTable(e.EntityIndex, store.SheetAreas.Count);
        case model::SheetOpImage:
            return InTable(e.EntityIndex, store.SheetImages.Count);
        case model::SheetOpSunpou:
            return InTable(e.EntityIndex, store.SheetSunpous.Count);
        case model::SheetOpObject:
            return InTable(e.EntityIndex, store.SheetObjects.Count);
        case model::SheetOpGroup:
            return true;
    }
    return false;  // deleted entries and unknown codes
}

// The open groups: for each level its size (header included) and the enclosing group's count still to
// come when it opened.
struct OpenGroups {
    std::array<int32_t, kSheetMaxGroupDepth> size{};
    std::array<int32_t, kSheetMaxGroupDepth> enclosing{};
    int32_t depth = 0;
    int32_t toCome = 0;  // entries still to come in the innermost group

    bool Open(const model::SheetOp& header) {
        if (depth >= kSheetMaxGroupDepth) return false;
        size[static_cast<size_t>(depth)] = header.EntityIndex + 1;
        enclosing[static_cast<size_t>(depth)] = toCome;
        ++depth;
        toCome = header.EntityIndex + 1;
        return true;
    }

    // Counts one entry off the innermost group and closes the groups it completes.
    void CountOff() {
        if (toCome <= 0) return;
        --toCome;
        while (toCome == 0 && depth > 0) {
            --depth;
            toCome = enclosing[static_cast<size_t>(depth)] - size[static_cast<size_t>(depth)];
        }
    }
};

}  // namespace

SheetLayerCheck CheckSheetLayer(const model::SheetStore& store, model::SheetLayerIndex layer) {
    SheetLayerCheck result;
    const model::SheetLayer& l = SheetLayerAt(store, layer);
    if (l.UseCount == 0) return result;
    std::span<const model::SheetOp> entries = SheetLayerEntries(l);
    OpenGroups groups;
    for (size_t i = 0; i < entries.size(); ++i) {
        const model::SheetOp& e = entries[i];
        const auto entry = static_cast<int16_t>(i);
        if ((e.OpFlags & model::kSheetOpMember) != 0 && groups.depth == 0)
            result.strayMembers.push_back(entry);
        bool sound = IsKnownEntry(store, e);
        if (sound && e.OpCode == model::SheetOpGroup)
            sound = e.EntityIndex >= 0 && e.EntityIndex <= INT16_MAX && groups.Open(e);
        if (!sound) {
            result.failedEntry = entry;
            return result;
        }
        groups.CountOff();
    }
    return result;
}

}  // namespace sheet

#include "sheet/engine/sheet_block_complete.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_block_old.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet {
namespace {

// In the order the books are made.
constexpr std::array<std::string_view, 5> kDefaultBooks{"平面図", "パース", "立面図", "敷地図", "配置図"};
constexpr std::string_view kSiteBook = "敷地図";

// A free list that leaves the handed-out slots, loops, or passes through a slot a live entry names
// would hand out a slot twice: it is made anew from the slots no live entry names, lowest first.
template <typename Record>
void RepairFreeList(const model::SheetStore& store, model::SheetTable<Record>& t, model::SheetOpCode op,
                    int32_t linkLimit = INT32_MAX) {
    if (t.FreeHead == -1) return;
    const int32_t end = std::clamp<int32_t>(t.Count, 0, static_cast<int32_t>(t.Records.size()));
    constexpr int16_t kFree = 1;
    std::vector<int16_t> flags(static_cast<std::size_t>(end) + 1, 0);
    MarkUsedSheetEntities(store, op, flags);
    bool sound = true;
    for (int32_t i = t.FreeHead; i != -1; i = FreeLinkOf(t.Records[static_cast<std::size_t>(i)])) {
        sound = i >= 0 && i < end && flags[static_cast<std::size_t>(i)] == 0;
        if (!sound) break;
        flags[static_cast<std::size_t>(i)] = kFree;
    }
    if (sound) return;
    t.FreeHead = -1;
    for (int32_t i = std::min(end, linkLimit); i-- > 0;) {
        if (flags[static_cast<std::size_t>(i)] == -1) continue;
        SetFreeLink(t.Records[static_cast<std::size_t>(i)], t.FreeHead);
        t.FreeHead = i;
    }
}

// The count of the table an entry's kind refers to; -1 for kinds that are not tested.
int32_t CheckedTableCount(const model::SheetStore& s, int16_t opCode) {
    switch (static_cast<model::SheetOpCode>(opCode)) {
        case model::SheetOpLine:
            return s.SheetLines.Count;
        case model::SheetOpText:
            return s.SheetTexts.Count;
        case model::SheetOpPolygon:
            return s.SheetPolygons.Count;
        case model::SheetOpArea:
            return s.SheetAreas.Count;
        case model::SheetOpImage:
            return s.SheetImages.Count;
        case model::SheetOpObject:
            return s.SheetObjects.Count;
        case model::SheetOpSunpou:
            return s.SheetSunpous.Count;
        case model::SheetOpGroup:
            return -1;
    }
    return -1;  // deleted entries and unknown kinds
}

// For each op code, the first entity index without a record, worked out once for all entries: the
// count of the kind's table, or past every index for kinds that are not tested. Read unsigned, a
// negative index lies past it too.
class EntityLimits {
  public:
    explicit EntityLimits(const model::SheetStore& s) {
        for (std::size_t code = 0; code < limits_.size(); ++code) {
            const int32_t count = CheckedTableCount(s, static_cast<int16_t>(code));
            limits_[code] = count >= 0 ? static_cast<uint64_t>(count) : kUnchecked;
        }
    }
    bool Dangling(const model::SheetOp& e) const {
        const auto code = static_cast<uint16_t>(e.OpCode);
        return code < limits_.size() && static_cast<uint32_t>(e.EntityIndex) >= limits_[code];
    }

  private:
    static constexpr uint64_t kUnchecked = uint64_t{1} << 32;
    std::array<uint64_t, 16> limits_{};
};

bool MarkLayer(const EntityLimits& limits, model::SheetLayer& layer, std::string& failure) {
    std::array<int64_t, kSheetMaxGroupDepth> ends;  // one past the last member of each open group
    int32_t depth = 0;
    const int32_t count = std::min<int32_t>(layer.Count, static_cast<int32_t>(layer.Ops.size()));
    for (int32_t i = 0; i < count; ++i) {
        while (depth > 0 && i >= ends[static_cast<std::size_t>(depth - 1)]) --depth;
        model::SheetOp& e = layer.Ops[static_cast<std::size_t>(i)];
        if (depth == 0) e.OpFlags &= static_cast<int16_t>(~model::kSheetOpMember);
        if (e.OpCode == model::SheetOpGroup) {
            if (e.EntityIndex <= 0) continue;
            if (depth == kSheetMaxGroupDepth) {
                failure = "sheet block: layer \"" + layer.Name + "\" nests groups deeper than " +
                          std::to_string(kSheetMaxGroupDepth) + " levels at entry " + std::to_string(i);
                return false;
            }
            ends[static_cast<std::size_t>(depth++)] = int64_t{i} + 1 + e.EntityIndex;
            continue;
        }
        if (limits.Dangling(e)) e.OpCode = static_cast<int16_t>(e.OpCode | model::kSheetOpDeleted);
    }
    return true;
}

// The first layer in use named after each standard book, in one pass over the layers. Making a book
// renames only the layer found for it and releasing 敷地図 touches only that one, so the layers found
// for the other names stay what a search at their turn would find.
std::array<model::SheetLayerIndex, kDefaultBooks.size()> FindDefaultBookLayers(
    const model::SheetStore& store) {
    std::array<model::SheetLayerIndex, kDefaultBooks.size()> found;
    found.fill(model::kNoSheetLayer);
    const model::SheetLayerTable& t = store.LayerTable;
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(t.Count, 0)), t.Layers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const model::SheetLayer& l = t.Layers[i];
        if (l.UseCount <= 0) continue;
        for (std::size_t k = 0; k < kDefaultBooks.size(); ++k) {
            if (found[k] == model::kNoSheetLayer && l.Name == kDefaultBooks[k])
                found[k] = model::SheetLayerIndex{static_cast<int16_t>(i)};
        }
    }
    return found;
}

}  // namespace

void MakeDefaultSheetBooks(model::SheetStore& store) {
    const std::array<model::SheetLayerIndex, kDefaultBooks.size()> layers = FindDefaultBookLayers(store);
    for (std::size_t k = 0; k < kDefaultBooks.size(); ++k) {
        const std::string_view name = kDefaultBooks[k];
        const model::SheetLayerIndex layer = layers[k];
        if (layer == model::kNoSheetLayer) continue;
        if (name == kSiteBook && SheetLayerAt(store, layer).Count == 0) {
            // The standing site layer that this program's plans keep (a template, as a new plan makes
            // it) stays: releasing it would leave the workspace's index of it on a free slot, and the
            // plan would not open as it was saved.
            if ((SheetLayerAt(store, layer).Flags & model::kSheetLayerTemplate) == 0)
                model::ReleaseSheetLayer(store, layer);
            continue;
        }
        const model::SheetBookIndex book = MakeSheetBookOfLayer(store, layer);
        SheetBookAt(store, book).Mode = StandardSheetBookMode(std::string(name));
    }
}

void RepairSheetFreeLists(model::SheetStore& store) {
    RepairFreeList(store, store.SheetLines, model::SheetOpLine);
    RepairFreeList(store, store.SheetTexts, model::SheetOpText);
    // The polygons' link is a 16-bit field.
    RepairFreeList(store, store.SheetPolygons, model::SheetOpPolygon, 32768);
    RepairFreeList(store, store.SheetAreas, model::SheetOpArea);
    RepairFreeList(store, store.SheetImages, model::SheetOpImage);
    RepairFreeList(store, store.SheetSunpous, model::SheetOpSunpou);
    RepairFreeList(store, store.SheetObjects, model::SheetOpObject);
}

bool MarkDanglingSheetEntries(model::SheetStore& store, std::string& failure) {
    const EntityLimits limits(store);
    for (model::SheetLayer& layer : store.LayerTable.Layers) {
        if (layer.UseCount == 0) continue;
        if (!MarkLayer(limits, layer, failure)) return false;
    }
    return true;
}

void DropEntriesOfLayersOutOfUse(model::SheetStore& store) {
    model::SheetLayerTable& t = store.LayerTable;
    for (std::size_t i = 0; i < t.Layers.size(); ++i) {
        model::SheetLayer& layer = t.Layers[i];
        if (layer.UseCount >= 1 && static_cast<int32_t>(i) < t.Count) continue;
        layer.Ops.clear();
        // A layer that still counts users must count the entries it holds, as a reader checks.
        if (layer.UseCount != 0) layer.Count = 0;
    }
}

bool CompleteSheetBlock(model::SheetStore& store, std::string& failure) {
    if (store.BookTable.Capacity == 0) MakeDefaultSheetBooks(store);
    DropEntriesOfLayersOutOfUse(store);
    if (store.LayerTable.Count == 0 && store.LayerTable.Capacity == 0) {
        ClearSheetData(store);
        return true;
    }
    RepairSheetFreeLists(store);
    if (store.BookTable.Capacity > 0)
        store.BookTable.Books.resize(static_cast<std::size_t>(store.BookTable.Capacity) + 1);
    return MarkDanglingSheetEntries(store, failure);
}

}  // namespace sheet

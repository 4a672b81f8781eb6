/*
 * Renumbers in two phases. The walk over the layers in use gives a record the next number in its
 * table at the first entry that refers to it, and rewrites that entry's index at once. The tables
 * are rebuilt from the recorded orders only afterwards, because the walk checks indexes against
 * the old slots. Polygons and their extras share one numbering.
 */
#include "sheet/engine/sheet_block_order.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "sheet/engine/sheet_entity_lookup.h"

namespace sheet {
namespace {

// The records of one table in their new order, and where each old slot went.
template <typename Record>
struct Renumbering {
    // New number of each old slot, -1 until an entry refers to it.
    std::vector<int32_t> newIndex;
    std::vector<int32_t> kept;  // old slots in their new order

    explicit Renumbering(const model::SheetTable<Record>& t) : newIndex(t.Records.size(), -1) {}

    // Entries naming slots 7, 2 and 7 become 0, 1 and 0, with kept = {7, 2}. The index is
    // overwritten in place, so an entry must pass through here once: a second call would take its
    // new number for an old slot.
    void Refer(const model::SheetTable<Record>& t, int32_t& index) {
        if (SheetRecordAt(t, index) == nullptr) return;
        int32_t& to = newIndex[static_cast<std::size_t>(index)];
        if (to == -1) {
            to = static_cast<int32_t>(kept.size());
            kept.push_back(index);
        }
        index = to;
    }

    template <typename Any>
    std::vector<Any> Reorder(std::vector<Any>& slots) const {
        // An old slot stands in kept at most once, so no record is moved from twice.
        std::vector<Any> out;
        out.reserve(kept.size() + 1);
        for (int32_t old : kept) out.push_back(std::move(slots[static_cast<std::size_t>(old)]));
        out.emplace_back();  // slot Capacity, never handed out
        return out;
    }

    void Apply(model::SheetTable<Record>& t) const {
        t.Records = Reorder(t.Records);
        t.Count = static_cast<int32_t>(kept.size());
        t.Capacity = t.Count;
        t.FreeHead = -1;
    }
};

}  // namespace

void NumberSheetEntitiesInListOrder(model::SheetStore& store) {
    Renumbering lines(store.SheetLines);
    Renumbering texts(store.SheetTexts);
    Renumbering polygons(store.SheetPolygons);
    Renumbering areas(store.SheetAreas);
    Renumbering images(store.SheetImages);
    Renumbering sunpous(store.SheetSunpous);
    // Gives every old polygon slot an extras slot, since Reorder indexes the extras with polygon
    // slots.
    store.SheetPolygonExtras.resize(store.SheetPolygons.Records.size());
    model::SheetLayerTable& t = store.LayerTable;
    for (int32_t l = 0; l < t.Count && static_cast<std::size_t>(l) < t.Layers.size(); ++l) {
        model::SheetLayer& layer = t.Layers[static_cast<std::size_t>(l)];
        if (layer.UseCount < 1) continue;
        for (model::SheetOp& e : SheetLayerEntries(layer)) {
            switch (static_cast<model::SheetOpCode>(e.OpCode)) {
                case model::SheetOpLine:
                    lines.Refer(store.SheetLines, e.EntityIndex);
                    break;
                case model::SheetOpText:
                    texts.Refer(store.SheetTexts, e.EntityIndex);
                    break;
                case model::SheetOpPolygon:
                    polygons.Refer(store.SheetPolygons, e.EntityIndex);
                    break;
                case model::SheetOpArea:
                    areas.Refer(store.SheetAreas, e.EntityIndex);
                    break;
                case model::SheetOpImage:
                    images.Refer(store.SheetImages, e.EntityIndex);
                    break;
                case model::SheetOpSunpou:
                    sunpous.Refer(store.SheetSunpous, e.EntityIndex);
                    break;
                case model::SheetOpGroup:
                case model::SheetOpObject:
                    break;
            }
        }
    }
    lines.Apply(store.SheetLines);
    texts.Apply(store.SheetTexts);
    // Apply moves only the polygons, so the extras need the same order applied separately.
    store.SheetPolygonExtras = polygons.Reorder(store.SheetPolygonExtras);
    polygons.Apply(store.SheetPolygons);
    areas.Apply(store.SheetAreas);
    images.Apply(store.SheetImages);
    sunpous.Apply(store.SheetSunpous);
}

}  // namespace sheet

/*
 * Finds the centre of the current layer's selection and adds mirrored copies of that selection to
 * the page. Mirroring goes through a temporary layer: the selected entries are copied there with
 * entities of their own, transformed while that layer is current, and copied back to the page. A
 * scope object then makes the page current again and drops the temporary layer, whichever way the
 * function ends.
 */
#include "sheet/engine/sheet_mirror.h"

#include <algorithm>
#include <optional>

#include "model/geometry/polygon_helpers.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_transform.h"

namespace sheet {
namespace {

// Running totals for a weighted mean. A two-corner entity adds both corners with weight 2, a
// polygon or image adds one centre with weight 1. A line from x 0 to 10 and an image centred at 40
// give 50 / 3, about 16.7.
struct Sums {
    float x = 0;
    float y = 0;
    int32_t count = 0;

    void Add(double px, double py, int32_t weight) {
        x = static_cast<float>(x + px);
        y = static_cast<float>(y + py);
        count += weight;
    }
    // The first operand is widened to double so that the sum of two large coordinates cannot
    // overflow 32 bits.
    void AddCorners(model::Point a, model::Point b) { Add(double(a.x) + b.x, double(a.y) + b.y, 2); }
};

void AddEntry(const model::SheetStore& store, const model::SheetOp& e, Sums& sums) {
    switch (static_cast<model::SheetOpCode>(e.OpCode)) {
        case model::SheetOpLine:
            if (const auto* r = SheetRecordAt(store.SheetLines, e.EntityIndex)) sums.AddCorners(r->P1, r->P2);
            return;
        case model::SheetOpText:
            if (const auto* r = SheetRecordAt(store.SheetTexts, e.EntityIndex)) sums.AddCorners(r->P1, r->P2);
            return;
        case model::SheetOpArea:
            if (const auto* r = SheetRecordAt(store.SheetAreas, e.EntityIndex))
                sums.AddCorners({r->X1, r->Y1}, {r->X2, r->Y2});
            return;
        case model::SheetOpPolygon:
            if (const auto* r = SheetRecordAt(store.SheetPolygons, e.EntityIndex)) {
                // PointCount is held between zero and the points really stored, and a polygon left
                // with none adds nothing.
                size_t n =
                    std::min(static_cast<size_t>(std::max<int16_t>(r->PointCount, 0)), r->Points.size());
                if (n == 0) return;
                model::PolygonCentroid c = model::GetPolygonCentroid({r->Points.data(), n});
                sums.Add(c.x, c.y, 1);
            }
            return;
        case model::SheetOpImage:
            if (const auto* r = SheetRecordAt(store.SheetImages, e.EntityIndex))
                sums.Add(r->Pos.x + r->Width / 2.0, r->Pos.y + r->Height / 2.0, 1);
            return;
        // These add nothing themselves; a group's members are entries of the same list and count
        // through their own selected flags.
        case model::SheetOpGroup:
        case model::SheetOpSunpou:
        case model::SheetOpObject:
            return;
    }
}

// Makes the page current again and drops the scratch layer, also when a transform fails.
class ScratchScope {
  public:
    ScratchScope(model::SheetStore& store, model::SheetLayerIndex page, model::SheetLayerIndex scratch)
        : store_(store), page_(page), scratch_(scratch) {}
    ~ScratchScope() {
        // The page becomes current before the scratch layer is released, so the current index does
        // not name a released layer.
        model::SetCurSheetLayer(store_, page_);
        model::ReleaseSheetLayer(store_, scratch_);
    }
    ScratchScope(const ScratchScope&) = delete;
    ScratchScope& operator=(const ScratchScope&) = delete;

  private:
    model::SheetStore& store_;
    model::SheetLayerIndex page_;
    model::SheetLayerIndex scratch_;
};

}  // namespace

SheetCentroid GetSheetSelectionCentroid(const model::SheetStore& store) {
    Sums sums;
    for (const model::SheetOp& e : SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer))) {
        if (!e.IsDeleted() && IsSelectedEntry(e)) AddEntry(store, e, sums);
    }
    if (sums.count == 0) return {};
    return {sums.x / static_cast<float>(sums.count), sums.y / static_cast<float>(sums.count)};
}

void MirrorCopySheetSelection(model::SheetStore& store, MirrorEdge edge) {
    const model::SheetLayerIndex page = store.CurSheetLayer;
    // Checked before the scratch layer is created, so a bad index leaves nothing to undo.
    SheetLayerAt(store, page);  // needs a current layer
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(store);
    ScratchScope scope(store, page, scratch);
    CopySheetSelection(store, page, scratch, EntityCopy::Duplicated);
    // This must follow the copy, which picks entries by their selected flag. The scratch entries
    // keep theirs, so the mirrored copies arrive on the page selected.
    ClearSheetSelection(store);
    model::SetCurSheetLayer(store, scratch);
    model::BoundingBox extent = GetSheetSelectionExtent(store);
    // An extent with min above max means there is nothing to mirror, and the page gets no new
    // entries.
    if (extent.min.x <= extent.max.x && extent.min.y <= extent.max.y) {
        if (std::optional<SheetMatrix> m = MakeMirrorMatrix(edge, extent)) {
            TransformSheetSelection(store, *m, model::kNoSheetLayer);
            // Duplicated once more, so the page's new entries do not share records with the
            // scratch layer about to be dropped.
            CopySheetSelection(store, scratch, page, EntityCopy::Duplicated);
        }
    }
}

}  // namespace sheet

/*
 * Takes the text fixtures that no element on a visited layer uses out of the live plan, and puts
 * them back when the object is destroyed. The constructor gathers the codes in use, compacts the
 * catalog, renumbers the kinds' members through an old-to-new map and releases the dropped texts'
 * sheets. Each part is copied before it is changed and the destructor writes the copies back, so
 * catalog edits made in between are lost. With nothing to drop, the plan is left untouched.
 */
#include "model/plan_file/unused_texts.h"

#include <algorithm>
#include <set>

#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"

namespace model {
namespace {

std::set<int16_t> CodesOfPlacedFixtures(const Plan& plan) {
    std::set<int16_t> codes;
    for (LayerIndex layer{1}; layer.value() < kLayerHeadCount; ++layer)
        for (ElementIndex e : LayerElements(plan, layer)) {
            const PlanElement& el = plan.elements.At(e);
            if (el.Kind() == KindBihin) codes.insert(el.SubType);
        }
    return codes;
}

}  // namespace

UnusedTextsLeftOut::UnusedTextsLeftOut(Plan& plan) : plan_(plan) {
    const std::set<int16_t> placed = CodesOfPlacedFixtures(plan);
    BihinCatalog& c = plan.bihin;
    std::vector<BihinRecord> used;
    std::vector<int16_t> dropped;
    // Where each record kept stands in the file's table.
    std::vector<int16_t> place(c.BihinTable.size(), -1);
    for (int16_t i = 0; i < c.BihinCount && static_cast<size_t>(i) < c.BihinTable.size(); ++i) {
        const BihinRecord& r = c.BihinTable[static_cast<size_t>(i)];
        if (r.Kind == BihinKindText && !placed.contains(r.Code)) {
            dropped.push_back(r.Code);
        } else {
            // With records A, an unused text B, and C, place becomes 0, -1, 1, so a member naming
            // C changes from 2 to 1 below.
            place[static_cast<size_t>(i)] = static_cast<int16_t>(used.size());
            used.push_back(r);
        }
    }
    if (dropped.empty()) return;
    changed_ = true;
    kept_ = c;
    // The kinds name their members by place in the table: the file's places.
    for (BihinKind& kind : plan.bihinKinds.BihinKinds) {
        keptMembers_.push_back(kind.Members);
        const size_t members =
            std::min(kind.Members.size(), static_cast<size_t>(std::max<int16_t>(kind.MemberCount, 0)));
        for (size_t m = 0; m < members; ++m) {
            int16_t& member = kind.Members[m];
            if (member >= 0 && static_cast<size_t>(member) < place.size() &&
                place[static_cast<size_t>(member)] >= 0)
                member = place[static_cast<size_t>(member)];
        }
    }
    curSheetLayer_ = plan.sheet.CurSheetLayer;
    std::copy(used.begin(), used.end(), c.BihinTable.begin());
    // BihinCount still holds the old count here, so this clears the slots between the new end and
    // the old one; the count may be lowered only afterwards.
    std::fill(c.BihinTable.begin() + static_cast<std::ptrdiff_t>(used.size()),
              c.BihinTable.begin() + c.BihinCount, BihinRecord{});
    c.BihinCount = static_cast<int16_t>(used.size());
    for (int16_t code : dropped) {
        const SheetLayerIndex layer = FindSheetLayer(plan.sheet, BihinSheetName(code));
        if (layer.value() < 0) continue;
        SheetLayer& l = plan.sheet.LayerTable.At(layer);
        // The copy is taken while the use count is still intact, because the loop below gives up
        // every use, not just one.
        freedSheets_.emplace_back(layer, l);
        while (l.UseCount > 0) ReleaseSheetLayer(plan.sheet, layer);
    }
}

UnusedTextsLeftOut::~UnusedTextsLeftOut() {
    if (!changed_) return;
    plan_.bihin = std::move(kept_);
    std::vector<BihinKind>& kinds = plan_.bihinKinds.BihinKinds;
    for (size_t k = 0; k < kinds.size() && k < keptMembers_.size(); ++k)
        kinds[k].Members = std::move(keptMembers_[k]);
    for (auto& [layer, saved] : freedSheets_) plan_.sheet.LayerTable.At(layer) = std::move(saved);
    plan_.sheet.CurSheetLayer = curSheetLayer_;
}

}  // namespace model

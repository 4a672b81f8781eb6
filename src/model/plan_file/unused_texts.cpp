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
    for (int16_t i = 0; i < c.BihinCount && static_cast<size_t>(i) < c.BihinTable.size(); ++i) {
        const BihinRecord& r = c.BihinTable[static_cast<size_t>(i)];
        if (r.Kind == BihinKindText && !placed.contains(r.Code))
            dropped.push_back(r.Code);
        else
            used.push_back(r);
    }
    if (dropped.empty()) return;
    changed_ = true;
    kept_ = c;
    curSheetLayer_ = plan.sheet.CurSheetLayer;
    std::copy(used.begin(), used.end(), c.BihinTable.begin());
    std::fill(c.BihinTable.begin() + static_cast<std::ptrdiff_t>(used.size()),
              c.BihinTable.begin() + c.BihinCount, BihinRecord{});
    c.BihinCount = static_cast<int16_t>(used.size());
    for (int16_t code : dropped) {
        const SheetLayerIndex layer = FindSheetLayer(plan.sheet, BihinSheetName(code));
        if (layer.value() < 0) continue;
        SheetLayer& l = plan.sheet.LayerTable.At(layer);
        freedSheets_.emplace_back(layer, l);
        while (l.UseCount > 0) ReleaseSheetLayer(plan.sheet, layer);
    }
}

UnusedTextsLeftOut::~UnusedTextsLeftOut() {
    if (!changed_) return;
    plan_.bihin = std::move(kept_);
    for (auto& [layer, saved] : freedSheets_) plan_.sheet.LayerTable.At(layer) = std::move(saved);
    plan_.sheet.CurSheetLayer = curSheetLayer_;
}

}  // namespace model

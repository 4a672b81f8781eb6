#include "model/plan_file/plan_file_after_read.h"

#include <string>

#include "model/plan_file/font_fixup.h"

namespace model {

namespace {

bool InPool(const ElementStore& s, int16_t i) {
    return i >= 0 && i <= s.ElementCapacity && static_cast<size_t>(i) < s.ElementPool.size();
}

// Layer heads, and the high-water mark of the free list, must index the pool that came with them.
platform::Status CheckLayerHeads(const ElementStore& s) {
    for (int layer = 0; layer < kLayerHeadCount - 1; ++layer) {
        const int16_t head = s.LayerHeads[static_cast<size_t>(layer)].Head;
        if (head != -1 && !InPool(s, head))
            return platform::Error{"layer " + std::to_string(layer) + ": head " + std::to_string(head) +
                                   " lies outside the element pool"};
    }
    const int16_t highWater = s.LayerHeads[LayerFree].Count;
    if (highWater < 0 || highWater > s.ElementCapacity)
        return platform::Error{"free list: high-water mark " + std::to_string(highWater) +
                               " does not fit the pool"};
    return {};
}

// Calls f with each element of the layer; a link out of the pool or a chain longer than the pool is
// an error.
template <typename F>
platform::Status ForEachInLayer(Plan& plan, int16_t layer, F f) {
    ElementStore& s = plan.elements;
    int16_t i = s.LayerHeads[static_cast<size_t>(layer)].Head;
    for (int steps = 0; i != -1; ++steps) {
        if (!InPool(s, i) || steps > s.ElementCapacity)
            return platform::Error{"layer " + std::to_string(layer) +
                                   ": the element links run out of the pool"};
        f(s.ElementPool[static_cast<size_t>(i)]);
        i = s.ElementPool[static_cast<size_t>(i)].LayerNext;
    }
    return {};
}

void SizeCompanionTables(Plan& plan) {
    const KindRecordTables& r = plan.records;
    if (plan.roofThickness.NokiAtumiRecords.size() !=
        static_cast<size_t>(r.NokiBaseRecords.Header.Capacity) + 1)
        InitNokiAtumi(plan, r.NokiBaseRecords.Header.Capacity);
    if (plan.roofThickness.YaneAtumiRecords.size() !=
        static_cast<size_t>(r.YaneFaceRecords.Header.Capacity) + 1)
        InitYaneFaceAtumi(plan, r.YaneFaceRecords.Header.Capacity);
    if (plan.stairsSteps.KaidanStepRecords.size() <= 1) InitKaidanStep(plan, r.KaidanRecords.Header.Capacity);
}

// Roof faces of a plan without eaves bases have no eaves base to refer to.
platform::Status UnlinkRoofFacesFromEaves(Plan& plan) {
    for (int16_t layer : {LayerYane, LayerYaneModel}) {
        platform::Status s = ForEachInLayer(plan, layer, [](PlanElement& e) {
            if (e.Kind() == KindYaneFace) e.Extra = -1;
        });
        if (!s) return s;
    }
    return {};
}

}  // namespace

platform::Status RunStepsAfterReading(App& app, Plan& plan, const PlanReadFacts& facts) {
    if (platform::Status s = CheckLayerHeads(plan.elements); !s) return s;
    // The model roof layer is rebuilt from the roof faces; its stored elements stay unlinked.
    plan.elements.LayerHeads[LayerYaneModel] = ElementLayerHead{-1, 0};
    SizeCompanionTables(plan);
    if (!facts.hadNokiBase && plan.elements.LayerHeads[LayerYane].Head != -1) {
        if (platform::Status s = UnlinkRoofFacesFromEaves(plan); !s) return s;
    }
    if (!facts.hadTextureList) {
        ClearTextureTable(plan.textures);
        ClearTextureMarks(plan);
    }
    if (plan.textureMarks.TextureMarkCapacity > 0) RebuildTextureMarkHash(plan);
    ResetChangeStamps(plan);
    FixTextFonts(plan, app);
    return {};
}

}  // namespace model

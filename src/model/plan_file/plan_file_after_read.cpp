#include "model/plan_file/plan_file_after_read.h"

#include <string>

#include "model/plan_file/font_fixup.h"
#include "model/upgrade/plan_upgrade_walk.h"

namespace model {

namespace {

// The high-water mark of the free list must index the pool that came with it.
platform::Status CheckHighWater(const ElementStore& s) {
    const int16_t highWater = s.LayerHeads[LayerFree].Count;
    if (highWater < 0 || highWater > s.ElementCapacity)
        return platform::Error{"free list: high-water mark " + std::to_string(highWater) +
                               " does not fit the pool"};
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
    for (LayerIndex layer : {LayerYane, LayerYaneModel}) {
        platform::Status s =
            ForEachOfLayer(plan, layer, [](ElementIndex, PlanElement& e) -> platform::Status {
                if (e.Kind() == KindYaneFace) e.Extra = -1;
                return {};
            });
        if (!s) return s;
    }
    return {};
}

}  // namespace

platform::Status RunStepsAfterReading(App& app, Plan& plan, const PlanReadFacts& facts,
                                      std::vector<LinkRepair>& repairs) {
    if (platform::Status s = CheckHighWater(plan.elements); !s) return s;
    // The model roof layer is rebuilt from the roof faces; its stored elements stay unlinked.
    plan.elements.LayerHeads[LayerYaneModel] = ElementLayerHead{kNoElement, 0};
    // The entry of no layer reads as the layer-head block leaves it, also from a file without that
    // block, so that a plan read and saved reads back to the same entry.
    plan.elements.LayerHeads[LayerIndex{kLayerHeadCount - 1}] = ElementLayerHead{kNoElement, 0};
    repairs = RepairPlanLinks(plan);
    SizeCompanionTables(plan);
    if (!facts.hadNokiBase && plan.elements.LayerHeads[LayerYane].Head != kNoElement) {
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

#include "model/plan_file/plan_file_after_read.h"

#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "model/plan_file/font_fixup.h"
#include "model/records/kind_table.h"
#include "model/records/roof_thickness_records.h"
#include "model/records/stairs_step_records.h"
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

// The records of a table in use: below the high-water mark and not on the free list, whose links come
// from the file and are followed at most once round the table.
template <typename Record>
std::set<int16_t> RecordsInUse(const RecordPool<Record>& pool) {
    std::set<int16_t> free;
    RecordIndex i = pool.Header.FreeHead;
    while (pool.Holds(i) && free.insert(i.value()).second) i = RecordIndex{pool[i].Owner.value()};
    std::set<int16_t> used;
    for (int16_t r = 0; r < pool.Header.Count && static_cast<size_t>(r) < pool.Records.size(); ++r)
        if (!free.contains(r)) used.insert(r);
    return used;
}

}  // namespace

platform::Status ReleaseUnownedRecords(Plan& plan, SheetRowStore& rows) {
    // What the layers hold: each element's record by kind, and the elements themselves.
    std::set<std::pair<ElementKind, int16_t>> named;
    std::set<int16_t> placed;
    for (int16_t layer = LayerFree + 1; layer < kLayerHeadCount - 1; ++layer) {
        platform::Status s =
            ForEachOfLayer(plan, LayerIndex{layer}, [&](ElementIndex i, PlanElement& e) -> platform::Status {
                placed.insert(i.value());
                named.insert({e.Kind(), e.KindIndex.value()});
                return {};
            });
        if (!s) return s;
    }
    platform::Status released;
    bool stairsEmptied = false;
    for (const KindRow& row : kKindTable) {
        VisitKindPool(
            row.kind,
            [&](auto& pool) {
                bool anyLeft = false;
                for (int16_t r : RecordsInUse(pool)) {
                    const RecordIndex index{r};
                    if (named.contains({row.kind, r}) || placed.contains(pool[index].Owner.value())) {
                        anyLeft = true;
                        continue;
                    }
                    // The sheet layer such a record names was the file's, not one this plan holds.
                    if constexpr (requires { pool[index].SymbolSheet; }) pool[index].SymbolSheet = -1;
                    released.Join(row.release(plan, rows, index));
                }
                if (anyLeft || pool.Header.Capacity == 0) return;
                pool = std::remove_cvref_t<decltype(pool)>{};
                if (row.kind == KindKaidan) stairsEmptied = true;
            },
            plan.records);
    }
    SizeCompanionTables(plan);
    if (stairsEmptied) InitKaidanStep(plan, 0);
    return released;
}

platform::Status RunStepsAfterReading(App& app, Plan& plan, const PlanReadFacts& facts,
                                      std::vector<LinkRepair>& repairs) {
    if (platform::Status s = CheckHighWater(plan.elements); !s) return s;
    // The model roof layer is rebuilt from the roof faces; its stored elements stay unlinked.
    plan.elements.LayerHeads[LayerYaneModel] = ElementLayerHead{kNoElement, 0};
    // The entry of no layer reads as the layer-head block leaves it, also from a file without that
    // block, so that a plan read and saved reads back to the same entry.
    plan.elements.LayerHeads[LayerIndex{kLayerHeadCount - 1}] = ElementLayerHead{kNoElement, 0};
    PlanLinkRepairs repaired = RepairPlanLinks(plan);
    repairs = std::move(repaired.notes);
    SizeCompanionTables(plan);
    if (!facts.hadNokiBase && plan.elements.LayerHeads[LayerYane].Head != kNoElement) {
        if (platform::Status s = UnlinkRoofFacesFromEaves(plan); !s) return s;
    }
    if (!facts.hadTextureList) {
        ClearTextureTable(plan.textures);
        ClearTextureMarks(plan);
    }
    if (plan.textureMarks.TextureMarkCapacity > 0) RebuildTextureMarkHash(plan);
    // A slot handed out again must not find the textures of the element that was left out there.
    for (ElementIndex dropped : repaired.dropped) DeleteTextureMarksOf(plan, dropped);
    ResetChangeStamps(plan);
    FixTextFonts(plan, app);
    plan.wide.BukkenSheetDirty = -1;  // the file's rows go into the engine database with it
    return {};
}

}  // namespace model

#include "model/upgrade/plan_upgrade_steps.h"

#include "model/upgrade/plan_upgrade_bihin.h"
#include "model/upgrade/plan_upgrade_parts.h"
#include "model/upgrade/plan_upgrade_records.h"
#include "model/upgrade/plan_upgrade_stairs.h"
#include "model/upgrade/plan_upgrade_walls.h"

namespace model {

using platform::Status;

namespace {

// The word of block 28 whose low 15 bits are 1 marks fitting widths that need no recomputing.
constexpr int16_t kWidthsUpgradedMask = 32767;

// Its stored elements are not put back on any list: the roof model is rebuilt from the faces.
void EmptyModelRoofLayer(Plan& plan) {
    plan.elements.LayerHeads[LayerYaneModel] = ElementLayerHead{kNoElement, 0};
    plan.elements.Grid.Relinked(LayerYaneModel);
}

Status UpToVersion8(App& app, Plan& plan, DeferredSheetRows& rows, int16_t version) {
    Status s;
    if (version == 1) s = SetFixtureOwners(plan);
    if (s && version < 4) s = UpgradeOldWalls(plan, rows);
    if (s && version < 5) s = MakeStairsRecords(plan);
    if (s && version < 8) {
        UpgradeTextureNames(app, plan);
        s = UpgradeFoldingDoors(plan);
    }
    if (s && version < 9) s = UpgradeFoundationLines(plan, rows);
    if (s && version < 9) s = UpgradeRoomPerimeters(plan);
    if (s && version < 9 && (plan.wide.UpgradeFlags & kWidthsUpgradedMask) != 1)
        s = UpgradeTateguWidths(app, plan);
    return s;
}

Status FromVersion9(Plan& plan, int16_t version) {
    Status s;
    if (version <= 11) s = SetRoofFaceOwners(plan);
    if (s && version <= 12) s = UpgradeFloorHeights(plan);
    // The part numbering of the rows (files up to version 13) changes with the rows themselves.
    if (s && version < 16) s = UpgradeGaikouPartPaths(plan);
    if (s && version < 25) s = ClearGaikouPartLong(plan);
    if (s && version < 27) s = UpgradeKaidanRecords(plan);
    // Of the steps every read runs, those between here and the fixtures touch no fixture.
    if (s && version < 22) s = ConvertOldBihinTable(plan);
    return s;
}

}  // namespace

Status RunUpgradeSteps(App& app, Plan& plan, DeferredSheetRows& rows) {
    const int16_t version = plan.wide.FileVersion;
    if (Status s = UpToVersion8(app, plan, rows, version); !s) return s;
    EmptyModelRoofLayer(plan);
    return FromVersion9(plan, version);
}

}  // namespace model

/*
 * Recomputes or corrects single fields of fitting, room and roof face records, and shortens
 * exterior texture names. The record steps share one pattern: walk the layers of a kind, fetch the
 * checked record of each element, write one field. The first bad link, index or outline ends a
 * step with an error, and what it wrote before that stays in the plan. The wall thickness and the
 * texture folders come from the application's settings, not from the plan.
 */
#include "model/upgrade/plan_upgrade_records.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/ini_helpers.h"
#include "model/upgrade/plan_upgrade_walk.h"
#include "platform/numbers.h"

namespace model {

using platform::Status;

namespace {

constexpr int16_t kFoldingDoor = 9;
constexpr int16_t kOldFloorFlag = 0x80;
constexpr int16_t kOldFloorHeight = 200;
constexpr int16_t kDefaultKabeWidth = 120;

// The list ends with an empty folder, which matches any name at its start and so changes nothing.
void CutAtFolder(std::string& name, const std::vector<std::string>& folders) {
    if (name.empty()) return;
    // The order of the list decides, not the position in the name: with folders "b\" and "a\", the
    // name "x\a\b\c.bmp" becomes "b\c.bmp", although "a\" stands further left.
    for (const std::string& folder : folders) {
        const size_t at = name.find(folder);
        if (at == std::string::npos) continue;
        name.erase(0, at);
        return;
    }
}

// The opening width from the first edge: its length less the wall thickness, to the nearest.
platform::Result<int16_t> WidthFromEdge(ElementIndex element, const PlanElement& e, int16_t kabeWidth) {
    // The edge is read straight from Points, so their number is what counts here, not the
    // element's Count.
    if (e.Points.size() < 2)
        return platform::Error{"fitting " + std::to_string(element.value()) + " has no first edge"};
    // One operand is made double first, so the difference and the squares below are computed in
    // floating point and cannot overflow an integer.
    const double dx = static_cast<double>(e.Points[1].x) - e.Points[0].x;
    const double dy = static_cast<double>(e.Points[1].y) - e.Points[0].y;
    // An edge from (0,0) to (900,0) with a wall of 120 gives 780. A result outside 16 bits comes
    // back empty and becomes the error below.
    std::optional<int16_t> width = platform::ToInt16(std::sqrt(dx * dx + dy * dy) - kabeWidth);
    if (!width)
        return platform::Error{"fitting " + std::to_string(element.value()) + ": the width overflows"};
    return *width;
}

}  // namespace

// The default of 120 applies at three stages: the key is missing, its text gives no number, or the
// number does not fit 16 bits. The callers therefore get a usable thickness without an error path.
int16_t ReadKabeWidth(const App& app) {
    const std::string text = ReadIniString("Default", "Kabeatu", "120", app.dataFolder / "heimen.ini");
    return platform::ToInt16(platform::ParseNumberOr(text.c_str(), kDefaultKabeWidth))
        .value_or(kDefaultKabeWidth);
}

void UpgradeTextureNames(const App& app, Plan& plan) {
    const std::vector<std::string> folders = GetTextureFolders(app);
    std::vector<std::string>& names = plan.exteriorTextures.SurfaceTextures;
    // Both bounds are needed: the plan may hold fewer names than there are surface slots, and
    // names beyond the slots are left untouched.
    for (size_t i = 0; i < names.size() && i < static_cast<size_t>(kSurfaceSlotCount); ++i)
        CutAtFolder(names[i], folders);
}

// Must run only once on a plan, because a second run would take a door from 4 over 2 down to 1.
Status UpgradeFoldingDoors(Plan& plan) {
    return ForEachOfKind(plan, kTateguLayers, KindTategu,
                         [&plan](ElementIndex i, const PlanElement& e) -> Status {
                             platform::Result<TateguRecord*> r =
                                 KindRecordOf(plan.records.TateguRecords, i, e, RecordNeed::Optional);
                             if (!r) return r.error();
                             TateguRecord* t = r.value();
                             // A fitting without a record yields null here and is passed over, as
                             // are fittings of another type.
                             if (t == nullptr || t->Type != kFoldingDoor) return {};
                             // Leaf counts other than 2 and 4 keep their value.
                             if (t->Maisu == 2) {
                                 t->Maisu = 1;
                             } else if (t->Maisu == 4) {
                                 t->Maisu = 2;
                             }
                             return {};
                         });
}

Status UpgradeRoomPerimeters(Plan& plan) {
    return ForEachOfKind(plan, kRoomLayers, KindRoom,
                         [&plan](ElementIndex i, const PlanElement& e) -> Status {
                             platform::Result<RoomRecord*> r =
                                 KindRecordOf(plan.records.RoomRecords, i, e, RecordNeed::Required);
                             if (!r) return r.error();
                             // The minimum of 0 lets a room without vertices through, so only a
                             // count that is negative or exceeds the stored points fails the step.
                             platform::Result<std::span<const Point>> outline = OutlineOf(i, e, 0);
                             if (!outline) return outline.error();
                             r.value()->SyuiL = PolygonPerimeter(outline.value());
                             return {};
                         });
}

Status UpgradeTateguWidths(const App& app, Plan& plan) {
    // Read once before the walk, so that every fitting is measured with the same thickness and the
    // ini file is not opened for each.
    const int16_t kabeWidth = ReadKabeWidth(app);
    return ForEachOfKind(plan, kTateguLayers, KindTategu,
                         [&](ElementIndex i, const PlanElement& e) -> Status {
                             platform::Result<TateguRecord*> r =
                                 KindRecordOf(plan.records.TateguRecords, i, e, RecordNeed::Required);
                             // Unlike the folding doors, a fitting without a record is an error
                             // here, since the width would have nowhere to go.
                             if (!r) return r.error();
                             platform::Result<int16_t> width = WidthFromEdge(i, e, kabeWidth);
                             if (!width) return width.error();
                             r.value()->Width = width.value();
                             return {};
                         });
}

// Roof faces without a record are skipped; an index outside the table still fails.
Status SetRoofFaceOwners(Plan& plan) {
    const std::array<LayerIndex, 1> roofLayer{LayerYane};
    return SetRecordOwners(plan, roofLayer, KindYaneFace, plan.records.YaneFaceRecords);
}

Status UpgradeFloorHeights(Plan& plan) {
    return ForEachOfKind(plan, kRoomLayers, KindRoom,
                         [&plan](ElementIndex i, const PlanElement& e) -> Status {
                             // Tested before the record is fetched, so a room without the bit
                             // cannot fail the step through its record index. Other bits do not
                             // matter: 0x81 passes, 0x01 does not.
                             if ((e.SubType & kOldFloorFlag) == 0) return {};
                             platform::Result<RoomRecord*> r =
                                 KindRecordOf(plan.records.RoomRecords, i, e, RecordNeed::Required);
                             if (!r) return r.error();
                             r.value()->YukaHeight = kOldFloorHeight;
                             return {};
                         });
}

}  // namespace model

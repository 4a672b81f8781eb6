/*
 * Computes one room's estimation quantities and stores them in its record: ceiling, floor and wall
 * areas, and what openings and the rooms above take off them. UpdateRoomSekisan leads; it reads
 * the record's Menseki and SyuiL, so both must be current before the call. The ceiling deduction
 * cuts the rooms of the floor above out of the outline, and the wall deductions sum over one list
 * of openings. A failure doesn't stop the rest: the first error is kept and returned after the
 * other quantities are set.
 */
#include "elements/rooms/room_sekisan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_booleans.h"
#include "model/geometry/polygon_offset.h"
#include "model/near_elements.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/records/kind_record_types.h"
#include "summary/formula_text.h"

namespace rooms {
namespace {

// Bits of the room record's Flag; each marks a surface the room lacks.
constexpr int16_t kSekisanNoWalls = 0x80;
constexpr int16_t kSekisanNoCeiling = 0x100;
constexpr int16_t kSekisanNoFloor = 0x200;
constexpr int32_t kSekisanTallOpening = 1800;

// Null for a fitting without a record; both sums below skip it.
const model::TateguRecord* SekisanTateguOf(const model::Plan& plan, model::ElementIndex fitting) {
    const model::PlanElement& e = model::ElementAt(plan, fitting);
    if (!plan.records.TateguRecords.Holds(e.KindIndex)) return nullptr;
    return &plan.records.TateguRecords[e.KindIndex];
}

bool OpensUnderCeilingRoom(int16_t subType) {
    // Only the low four bits decide: 0x12 counts as 2 and matches, 0x80 counts as 0 and does not.
    const int16_t code = subType & 0xF;
    return code == 2 || code == 3;
}

// The area of what is left of the polygon outside one upper room.
platform::Result<double> AreaOutside(std::span<const model::Point> polygon,
                                     std::span<const model::Point> upper) {
    // The set is filled by the subtraction and emptied piece by piece; each return below erases it
    // first, so a new way out must do so too.
    model::GaisyuSet set;
    model::InitGaisyu(set);
    try {
        const platform::Result<bool> subtracted = model::GaisyuSubtract(set, polygon, upper);
        if (!subtracted) {
            model::EraseGaisyu(set);
            return subtracted.error();
        }
        double rest = 0.0;
        std::vector<model::Point> piece;
        for (int16_t left = model::GetGaisyuCount(set); left > 0;) {
            int16_t n = 0;
            model::ChainGaisyuPolygon(set, piece, n);
            // The shoelace sum is signed and doubled, hence the absolute value and the half. A
            // piece of fewer than three points adds nothing.
            if (n > 2) rest += std::abs(model::TwicePolygonArea({piece.data(), size_t(n)})) / 2.0;
            const int16_t now = model::GetGaisyuCount(set);
            // A walk that takes nothing would never end.
            if (now >= left) break;
            left = now;
        }
        model::EraseGaisyu(set);
        return rest;
    } catch (const model::GeometryError& error) {
        model::EraseGaisyu(set);
        return platform::Error{std::string("ceiling under the rooms above: ") + error.what()};
    }
}

struct SekisanBox {
    model::Point lo{1, 1};
    model::Point hi{0, 0};  // lo beyond hi: empty
};

SekisanBox BoxOf(std::span<const model::Point> points, int32_t grow) {
    if (points.empty()) return {};
    SekisanBox b{points[0], points[0]};
    for (const model::Point& p : points) {
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
    }
    // The sums are made in 64 bits and cut to the 32-bit range: 2147483640 grown by 10 stops at
    // 2147483647 instead of wrapping to a negative edge.
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    b.lo = {clamp(int64_t{b.lo.x} - grow), clamp(int64_t{b.lo.y} - grow)};
    b.hi = {clamp(int64_t{b.hi.x} + grow), clamp(int64_t{b.hi.y} + grow)};
    return b;
}

// Boxes that only touch share no area.
bool BoxesOverlap(const SekisanBox& a, const SekisanBox& b) {
    // With x ranges 0 to 1000 and 1000 to 2000, the test 1000 < 1000 fails, so neighbours sharing
    // a wall line do not overlap.
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

}  // namespace

std::vector<model::ElementIndex> CollectRoomOpenings(const model::Plan& plan, model::ElementIndex room,
                                                     int16_t kabeHalfWidth) {
    std::vector<model::ElementIndex> chain;
    const model::PlanElement& r = model::ElementAt(plan, room);
    const platform::PolygonRegion region =
        model::MakePolygonRegion(model::ElementVertices(r), static_cast<int16_t>(-kabeHalfWidth));
    // An outline that yields no valid region gives an empty list, and both wall deductions then
    // come to 0.
    if (!region.Valid()) return chain;
    const model::FloorIndex floor = model::LayerToKai(r.Layer);
    // The box only narrows the search; the region test below decides. It grows by the size of the
    // half width plus one, whatever its sign: 75 gives 76.
    const SekisanBox grown = BoxOf(model::ElementVertices(r), std::abs(int32_t{kabeHalfWidth}) + 1);
    auto gather = [&](model::ElementIndex i) {
        const model::PlanElement& f = model::ElementAt(plan, i);
        if (f.Kind() != model::KindTategu) return false;
        const std::span<const model::Point> p = model::ElementVertices(f);
        for (size_t k = 0; k < p.size(); ++k) {
            // For k = 0 this wraps to the last point, so the closing side is tested too. One side
            // with both ends in the region is enough, and the break keeps the fitting from
            // entering the list twice.
            const model::Point a = p[(k + p.size() - 1) % p.size()];
            const model::Point b = p[k];
            if (model::PointInRegion(region, a.x, a.y) && model::PointInRegion(region, b.x, b.y)) {
                chain.push_back(i);
                break;
            }
        }
        return false;
    };
    model::ForElementsInBox(plan, model::KaiToTateguLayer(floor), grown.lo, grown.hi, gather);
    // Last placed first.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

double CalcKetujoNagasa(const model::Plan& plan, std::span<const model::ElementIndex> openings) {
    double length = 0.0;
    for (model::ElementIndex i : openings) {
        const model::TateguRecord* t = SekisanTateguOf(plan, i);
        if (t == nullptr) continue;
        // Types 4 to 10 break the wall's length at any height, the others only from 1800 up:
        // another type 900 wide adds 900 at height 2000 and nothing at 1000.
        if ((t->Type >= 4 && t->Type <= 10) || t->Height >= kSekisanTallOpening) length += t->Width;
    }
    return length;
}

double CalcKetujoMenseki(const model::Plan& plan, std::span<const model::ElementIndex> openings,
                         double threshold) {
    double area = 0.0;
    for (model::ElementIndex i : openings) {
        const model::TateguRecord* t = SekisanTateguOf(plan, i);
        if (t == nullptr) continue;
        const int32_t a = int32_t{t->Width} * int32_t{t->Height};
        // The threshold itself counts, and an opening is then taken whole: with 500000, 800 by 600
        // (480000) is left out and 1000 by 500 adds all of 500000.
        if (a >= threshold) area += a;
    }
    return area;
}

double GetKetujoThreshold(const platform::SettingsStore& settings) {
    const std::optional<double> m2 =
        summary::ParseStandardNumber(settings.Get("BRASKO2", "TateguZokusei", "KetujoMenseki", ""));
    // The setting is in square metres and the plan in millimetres, so 0.5 becomes 500000. A
    // missing or unreadable setting gives 0, which lets openings of every size count.
    return m2 ? *m2 * 1'000'000.0 : 0.0;
}

platform::Result<double> CalcTenjoDeduct(const model::Plan& plan, model::FloorIndex floorAbove,
                                         double ceilingArea, std::span<const model::Point> polygon) {
    // With no storey above, nothing covers the ceiling.
    if (!model::IsStorey(floorAbove)) return 0.0;
    double sum = 0.0;
    // The search callback can only answer true or false, so an error leaves it through this
    // variable; the partial sum is then dropped.
    std::optional<platform::Error> failed;
    const SekisanBox box = BoxOf(polygon, 0);
    // An upper room whose box does not overlap the ceiling's covers none of it.
    auto add = [&](model::ElementIndex i) {
        const model::PlanElement& upper = model::ElementAt(plan, i);
        if (upper.Kind() != model::KindRoom || !OpensUnderCeilingRoom(upper.SubType)) return false;
        const std::span<const model::Point> outline = model::ElementVertices(upper);
        if (!BoxesOverlap(box, BoxOf(outline, 0))) return false;
        const platform::Result<double> rest = AreaOutside(polygon, outline);
        if (!rest) {
            failed = rest.error();
            // True ends the search at the first failure, while false goes on to the next room.
            return true;
        }
        // The covered part is the ceiling less what is left: 20000000 - 14000000 adds 6000000.
        // ceilingArea must therefore be the polygon's own area, or the mismatch would enter the
        // sum once for each upper room.
        sum += ceilingArea - rest.value();
        return false;
    };
    model::ForElementsInBox(plan, model::KaiToRoomLayer(floorAbove), box.lo, box.hi, add);
    if (failed) return *failed;
    return sum;
}

platform::Status UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element, const SekisanInputs& in) {
    // An empty slot, another kind of element or a room without a record is no error; the call
    // succeeds and changes nothing.
    if (!model::IsElementSlot(plan, element)) return {};
    const model::PlanElement& e = model::ElementAt(plan, element);
    if (e.Kind() != model::KindRoom || !plan.records.RoomRecords.Holds(e.KindIndex)) return {};
    const model::RecordIndex record = e.KindIndex;
    const model::FloorIndex floor = model::LayerToKai(e.Layer);
    platform::Status status;
    if (plan.records.RoomRecords[record].HasSheet == 0 && in.sheetRows != nullptr) {
        model::BumpChangeStamp(plan, model::TagRooms);
        status = in.sheetRows->InsertHeyaSheetRows(element, plan.records.RoomRecords[record].SheetID);
        // Marked only on success, so after a failed insert the next call tries again.
        if (status) plan.records.RoomRecords[record].HasSheet = -1;
    }
    model::RoomRecord& r = plan.records.RoomRecords[record];
    r.TenjoM = (r.Flag & kSekisanNoCeiling) != 0 ? 0.0f : static_cast<float>(r.Menseki);
    // Cleared first, so a room without a ceiling or a failed deduction does not keep an old value.
    r.TenjoKetujoM = 0.0f;
    if (r.TenjoM > 0.0f) {
        const platform::Result<double> deduct =
            CalcTenjoDeduct(plan, model::FloorAbove(floor), r.TenjoM, model::ElementVertices(e));
        if (deduct)
            r.TenjoKetujoM = static_cast<float>(deduct.value());
        else if (status)
            status = deduct.error();
    }
    // A room without floor on the ground floor still has the floor it stands on.
    r.YukaM =
        (r.Flag & kSekisanNoFloor) != 0 && floor > model::kFloor1 ? 0.0f : static_cast<float>(r.Menseki);
    if ((r.Flag & kSekisanNoWalls) != 0) {
        r.KabeM = 0.0f;
        return status;
    }
    // Multiplied in double and narrowed only for storing: 2400 high along 18000 gives 43200000.
    // This is the gross wall; the openings go into fields of their own and are not taken off here.
    r.KabeM = static_cast<float>(static_cast<double>(r.KabeHeight) * r.SyuiL);
    const std::vector<model::ElementIndex> openings = CollectRoomOpenings(plan, element, in.kabeHalfWidth);
    r.KetujoM = static_cast<float>(CalcKetujoMenseki(plan, openings, in.ketujoThreshold));
    r.KetujoL = static_cast<float>(CalcKetujoNagasa(plan, openings));
    return status;
}

}  // namespace rooms

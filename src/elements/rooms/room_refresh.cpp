/*
 * Recomputes what a room record keeps beside its outline. UpdateRoomInfo runs the chain: it saves
 * the name out of the old label, turns and measures the outline, has the quantities computed,
 * composes the label, then measures and places it. The order matters, as each step reads what the
 * earlier ones stored in the record. CleanRoomOutline stands apart: it changes the points
 * themselves and updates no derived value, so a refresh has to follow it.
 */
#include "elements/rooms/room_refresh.h"

#include <cctype>
#include <cmath>
#include <span>
#include <vector>

#include "editor/redraw/size_labels.h"
#include "elements/rooms/room_label.h"
#include "elements/rooms/room_name_point.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "platform/check.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace rooms {
namespace {

model::RoomRecord& RoomOf(model::Plan& plan, const model::PlanElement& e) {
    auto& pool = plan.records.RoomRecords;
    KEST_CHECK_MSG(pool.Holds(e.KindIndex), "a room refresh needs the room's record");
    return pool[e.KindIndex];
}

std::span<const model::Point> RoomOutline(const model::PlanElement& e) {
    return model::ElementVertices(e);
}

// A stored outline always runs with a shoelace sum that is not negative; an area of exactly 0 keeps its
// order.
double PositiveArea(model::Plan& plan, model::ElementIndex element) {
    // The sign tells the direction: a sum of -2000000 gives -1000000, so the stored points are
    // reversed in place and 1000000 is returned.
    const double a = model::TwicePolygonArea(RoomOutline(plan.elements.At(element))) * 0.5;
    if (a >= 0) return a;
    model::ReversePoints(plan.elements.WriteVertices(element));
    return -a;
}

// One decimal, halves away from zero.
std::string OneDecimal(float v) {
    // 4.25 becomes 42.5 tenths, rounds to 43 and shows as 4.3.
    return platform::FixedText(std::round(static_cast<double>(v) * 10.0) / 10.0, 1);
}

// Only the plain space is cut; tabs and wide spaces stay.
std::string Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The text a size display adds after the name, as the label was last made: its exact text, or failing
// that (another mat formula) the unit word and a number.
std::string_view WithoutSizeText(std::string_view visible, std::string_view sizeText, std::string_view unit) {
    // No size text means the label showed the name alone, so digits at its end belong to the name
    // and stay.
    if (sizeText.empty()) return visible;
    if (visible.ends_with(sizeText)) return visible.substr(0, visible.size() - sizeText.size());
    // With visible "A4.5J", size text "6J" and unit "J", the unit goes here and the loop below
    // takes "4.5", which leaves "A".
    if (!unit.empty() && sizeText.ends_with(unit) && visible.ends_with(unit))
        visible.remove_suffix(unit.size());
    while (!visible.empty() &&
           (std::isdigit(static_cast<unsigned char>(visible.back())) || visible.back() == '.'))
        visible.remove_suffix(1);
    return visible;
}

}  // namespace

void KeepRoomName(RoomRefresh& refresh, model::ElementIndex element) {
    model::RoomRecord& r = RoomOf(refresh.plan, refresh.plan.elements.At(element));
    if (!Trimmed(r.Name).empty()) return;
    const std::string visible = SplitRoomLabel(r.LabelText).text;
    if (Trimmed(visible).empty()) return;
    // The count comes from the stored area, not from the current outline, because the label was
    // made with that area. UpdateRoomInfo therefore calls this before it stores a new one.
    const float jyousu = refresh.quantities.CalcRoomJyousu(refresh.plan, r.Menseki, element);
    r.Name =
        Trimmed(WithoutSizeText(visible, SizeText(refresh.env, r.SizeDisp, jyousu), refresh.env.EnvJouUnit));
}

std::string SizeText(const RoomEnvSettings& env, int16_t sizeDisp, float jyousu) {
    switch (sizeDisp) {
        case model::SizeDispJyousuWithUnit:
            // With an output path set, 4.25 shows as 4.3 before the unit; without one the number
            // keeps its general form. The mode without the unit doesn't look at the path.
            return (env.LinkOutputPath.empty() ? editor::GeneralNumber(jyousu) : OneDecimal(jyousu)) +
                   env.EnvJouUnit;
        case model::SizeDispJyousuOnly:
            return editor::GeneralNumber(jyousu);
        case model::SizeDispNameOnly:
        case model::SizeDispHidden:
            return {};
    }
    return {};
}

// Each limit belongs to the larger size: 10 gives 16, 6 gives 14 and 1 gives 12. A count of 0,
// from a formula that failed, gives 8.
float JyousuFontSize(float jyousu) {
    if (jyousu >= 10) return 16;
    if (jyousu >= 6) return 14;
    if (jyousu >= 1) return 12;
    return 8;
}

void UpdateRoomInfo(RoomRefresh& refresh, model::ElementIndex element) {
    model::Plan& plan = refresh.plan;
    KeepRoomName(refresh, element);
    model::PlanElement& e = plan.elements.At(element);
    model::RoomRecord& room = RoomOf(plan, e);

    const double area = PositiveArea(plan, element);
    // A difference of up to 0.001 keeps the stored area and its module, so a refresh that leaves
    // the outline alone doesn't move the room to the plan's present grid module.
    if (std::abs(area - room.Menseki) > 0.001) {
        room.Menseki = area;
        room.Module = plan.grid.GridModule;
    }
    room.SyuiL = model::PolygonPerimeter(RoomOutline(e));
    refresh.quantities.UpdateRoomSekisan(plan, element);

    // The quantities may have grown the record table: take the record again.
    model::RoomRecord& r = RoomOf(plan, plan.elements.At(element));
    const float jyousu = refresh.quantities.CalcRoomJyousu(plan, r.Menseki, element);
    const std::string visible = Trimmed(r.Name) + SizeText(refresh.env, r.SizeDisp, jyousu);
    r.LabelText = ComposeRoomLabel(refresh.env, r.LabelText, visible, jyousu);

    const LabelMetrics::Size size = refresh.metrics.MeasureLabel(r.LabelText);
    // A width that does not fit 32 bits is stored as 0.
    r.LabelWidth = platform::ToInt32(size.width).value_or(0);
    r.LabelHeight = platform::ToInt32(size.height).value_or(0);

    // An outline of fewer than three points gives no point, and the label goes to the origin.
    model::Point at{};
    FindRoomNamePoint(RoomOutline(plan.elements.At(element)), at);
    r.LabelPos = at;
}

void UpdateRoomsInfo(RoomRefresh& refresh, std::span<const model::ElementIndex> elements) {
    refresh.quantities.BeginSekisanBatch();
    for (model::ElementIndex e : elements) UpdateRoomInfo(refresh, e);
    refresh.quantities.EndSekisanBatch(refresh.plan);
}

void CleanRoomOutline(model::Plan& plan, model::ElementIndex element) {
    model::PlanElement& e = plan.elements.At(element);
    const std::span<const model::Point> outline = RoomOutline(e);
    const size_t n = outline.size();
    std::vector<model::Point> kept;
    kept.reserve(n);
    // The last point is compared with the first, so a closing repeat goes too: A, A, B, C, A keeps
    // A, B, C. If all points are equal, none is kept.
    for (size_t i = 0; i < n; ++i)
        if (!model::PointsEqual(outline[i], outline[(i + 1) % n])) kept.push_back(outline[i]);
    const int16_t count = model::CleanupPolygon(kept);
    model::PointList& points = plan.elements.WritePoints(element);
    points.assign(kept.begin(), kept.begin() + count);
    // The list holds one point more than Count, so Count and not the list's size tells how many
    // corners there are.
    points.resize(size_t(count) + 1);
    e.Count = count;
}

}  // namespace rooms

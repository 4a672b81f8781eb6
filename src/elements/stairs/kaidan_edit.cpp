/*
 * Copies one stairs element out of the plan, finds the part that lies under a plan point, and
 * writes the changed copy back. Loading takes over the line, width, step values and cut, then
 * derives the side points from which the part polygons are built; whoever changes the points must
 * compute the sides again, as the reversal does. Parts and step values share one numbering: 2k is
 * the corner at vertex k, 2k+1 the run that starts there. Picking tries the part polygons in that
 * order.
 */
#include "elements/stairs/kaidan_edit.h"

#include <algorithm>
#include <cmath>

#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/plan_file/block_tags.h"
#include "model/records/stairs_step_records.h"
#include "platform/polygon_region.h"

namespace stairs {
namespace {

// Compared with the sine of the angle between two runs, so a bend of less than about 0.06 degrees
// counts as straight.
constexpr double kStairsRealTurn = 0.001;

model::LocalFrame FrameOf(model::Point a, model::Point b) {
    const model::DirectionAndLength u = model::UnitVectorAndLength(a, b);
    return {a, u.dx, u.dy};
}

// Translates a raw vertex index into its position among the side points, which can be fewer than
// the raw vertices. The -1 for a vertex without side points is turned away by the range checks of
// TurnPolygon and RunPolygon.
int FirstDistinctPosition(const KaidanSides& sides, int vertex) {
    for (size_t i = 0; i < sides.vertices.size(); ++i)
        if (sides.vertices[i] == vertex) return static_cast<int>(i);
    return -1;
}

// Here i is a position among the distinct vertices, and it needs a neighbour on both sides because
// the square is built from the directions of both runs.
std::optional<std::vector<model::Point>> TurnPolygon(const KaidanEdit& edit, int i) {
    const KaidanSides& s = edit.sides;
    if (i < 1 || i + 1 >= s.s) return std::nullopt;
    const model::LocalFrame in =
        FrameOf(DistinctVertex(edit.points, s, i - 1), DistinctVertex(edit.points, s, i));
    const model::LocalFrame out =
        FrameOf(DistinctVertex(edit.points, s, i), DistinctVertex(edit.points, s, i + 1));
    const model::Point r = s.right[size_t(i)], l = s.left[size_t(i)];
    const model::Point rl = model::ToLocalFrame(r, in), ll = model::ToLocalFrame(l, in);
    // The side point lying further along the incoming run is the outer corner of the turn.
    const bool rightOuter = rl.x > ll.x;
    const model::Point outer = rightOuter ? r : l;
    const model::Point inner = rightOuter ? l : r;
    const model::Point innerIn = model::ToLocalFrame(inner, in), outerIn = model::ToLocalFrame(outer, in);
    const model::Point innerOut = model::ToLocalFrame(inner, out), outerOut = model::ToLocalFrame(outer, out);
    // The two missing corners lie on the outer side, level with the inner corner: a measured along
    // the incoming run, c along the outgoing one. For a run along +x turning to +y with inner
    // (900,100) and outer (1100,-100), a is (900,-100) and c is (1100,100).
    const model::Point a = model::FromLocalFrame({innerIn.x, outerIn.y}, in);
    const model::Point c = model::FromLocalFrame({innerOut.x, outerOut.y}, out);
    if (rightOuter) return std::vector<model::Point>{inner, a, outer, c};
    return std::vector<model::Point>{a, outer, c, inner};
}

std::optional<std::vector<model::Point>> RunPolygon(const KaidanEdit& edit, int e, int i) {
    const KaidanSides& s = edit.sides;
    if (i < 0 || i + 1 >= s.s || size_t(e + 1) >= edit.points.size()) return std::nullopt;
    const model::LocalFrame f = FrameOf(edit.points[size_t(e)], edit.points[size_t(e + 1)]);
    const model::Point l0 = model::ToLocalFrame(s.left[size_t(i)], f);
    const model::Point l1 = model::ToLocalFrame(s.left[size_t(i + 1)], f);
    const model::Point r0 = model::ToLocalFrame(s.right[size_t(i)], f);
    const model::Point r1 = model::ToLocalFrame(s.right[size_t(i + 1)], f);
    // At a turn one side ends before the other, so the rectangle starts at the later start and
    // stops at the earlier end. With ends at 900 on the left and 1100 on the right, b is 900 and
    // the rest belongs to the turn.
    const int32_t a = std::max(l0.x, r0.x);
    const int32_t b = std::min(l1.x, r1.x);
    return std::vector<model::Point>{model::FromLocalFrame({a, l0.y}, f), model::FromLocalFrame({b, l0.y}, f),
                                     model::FromLocalFrame({b, r0.y}, f),
                                     model::FromLocalFrame({a, r0.y}, f)};
}

}  // namespace

std::optional<KaidanEdit> LoadKaidanEdit(const model::Plan& plan, model::ElementIndex element,
                                         const KaidanSideEnv& env) {
    if (!plan.elements.Holds(element)) return std::nullopt;
    const model::PlanElement& el = model::ElementAt(plan, element);
    if (el.Kind() != model::KindKaidan || !plan.records.KaidanRecords.Holds(el.KindIndex))
        return std::nullopt;
    KaidanEdit edit;
    edit.element = element;
    const auto line = model::ElementVertices(el);
    edit.points.assign(line.begin(), line.end());
    edit.width = plan.records.KaidanRecords[el.KindIndex].Width;
    const auto& table = plan.stairsSteps.KaidanStepRecords;
    // An element whose slot lies beyond the step table keeps an empty step array and a zero cut;
    // the growth below then supplies automatic values.
    if (el.KindIndex.slot() < table.size()) {
        const model::KaidanStepRecord& r = table[el.KindIndex.slot()];
        edit.steps = r.StepPairs;
        edit.cutLength = r.CutLength;
        edit.cutAngle = r.CutAngle;
    }
    // Three points need 7 entries. If 2 are stored, they stay in front, four entries of -1 follow,
    // and the last one is 0.
    const size_t needed = 2 * edit.points.size() + 1;
    if (edit.steps.size() < needed) {
        const size_t old = edit.steps.size();
        edit.steps.resize(needed, -1);
        if (old < needed) edit.steps.back() = 0;
    }
    // The sides are computed from a local copy, so edit.width keeps the stored value whatever the
    // call does to its argument.
    int32_t width = edit.width;
    GetKaidanSides(edit.points, width, env, edit.sides);
    return edit;
}

std::optional<std::vector<model::Point>> GetDanPolygon(const KaidanEdit& edit, int16_t k) {
    const int e = k / 2;
    const int count = static_cast<int>(edit.points.size());
    if (k < 0 || edit.sides.s < 2) return std::nullopt;
    if (k % 2 == 0) {
        // The first and last vertices join no two runs, so they have no turn.
        if (e < 1 || e > count - 2) return std::nullopt;
        model::Vector u, v;
        if (!model::UnitDirection(edit.points[size_t(e)], edit.points[size_t(e - 1)], u) ||
            !model::UnitDirection(edit.points[size_t(e)], edit.points[size_t(e + 1)], v))
            return std::nullopt;
        if (std::abs(model::CrossProduct(u, v)) <= kStairsRealTurn) return std::nullopt;
        return TurnPolygon(edit, FirstDistinctPosition(edit.sides, e));
    }
    if (e > count - 2) return std::nullopt;
    return RunPolygon(edit, e, FirstDistinctPosition(edit.sides, e));
}

int16_t GetClickIdx(const KaidanEdit& edit, model::Point p) {
    // With three points the parts are 0 to 3, and 3 is the second run. Where polygons meet or
    // overlap the lowest number wins, so a run goes before the turn at its end.
    const int parts = 2 * static_cast<int>(edit.points.size()) - 2;
    for (int16_t k = 0; k < parts; ++k) {
        const auto polygon = GetDanPolygon(edit, k);
        if (polygon && platform::PolygonContains(std::span<const model::Point>(*polygon),
                                                 platform::FillRule::Winding, p.x, p.y))
            return k;
    }
    return -1;
}

// Needs at least 2s-1 step values, which LoadKaidanEdit provides. The cut and the selected part
// are left unchanged.
void ReverseKaidanEdit(KaidanEdit& edit, const KaidanSideEnv& env) {
    std::reverse(edit.points.begin(), edit.points.end());
    const int s = static_cast<int>(edit.points.size());
    // The loops read the old array while filling the copy; together they move entry 2s-2-j to j.
    // For s = 3, corner 0, run 0, corner 1, run 1, corner 2 become corner 2, run 1, corner 1, run
    // 0, corner 0. Entries after these stay in place.
    std::vector<int16_t> steps = edit.steps;
    for (int k = 0; k < s; ++k) steps[size_t(2 * k)] = edit.steps[size_t(2 * (s - 1 - k))];
    for (int k = 0; k + 1 < s; ++k) steps[size_t(2 * k + 1)] = edit.steps[size_t(2 * (s - 2 - k) + 1)];
    edit.steps = std::move(steps);
    int32_t width = edit.width;
    GetKaidanSides(edit.points, width, env, edit.sides);
}

// The element must still exist and have as many vertices as when it was loaded: its count is not
// updated, and the copy of the points does not check the room.
void StoreKaidanEdit(model::Plan& plan, const KaidanEdit& edit) {
    model::PlanElement& el = plan.elements.At(edit.element);
    auto& table = plan.stairsSteps.KaidanStepRecords;
    // The step table may be shorter than the kind's records, so it grows up to this slot before
    // the reference is taken.
    if (el.KindIndex.slot() >= table.size()) table.resize(el.KindIndex.slot() + 1);
    model::KaidanStepRecord& r = table[el.KindIndex.slot()];
    r.StepPairs = edit.steps;
    r.CutLength = edit.cutLength;
    r.CutAngle = edit.cutAngle;
    std::copy(edit.points.begin(), edit.points.end(), plan.elements.WriteVertices(edit.element).begin());
    model::BumpChangeStamp(plan, model::TagKaidan);
}

}  // namespace stairs

/*
 * Builds the roof faces over one eaves outline and stores them in the plan. The outline is
 * cleaned, matched with the verges lying on its edges, turned to a positive area and offset by the
 * overhangs. It then becomes either one flat face or a work polygon whose shrinking leaves strips
 * that are chained into faces. Faces are made aside and checked before the plan is changed, and a
 * rollback taken just before storing undoes a failure after that point.
 */
#include "elements/roofs/auto_roof.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "editor/selection/nearest_search.h"
#include "elements/roofs/roof_face_check.h"
#include "elements/roofs/roof_face_plane.h"
#include "elements/roofs/roof_faces.h"
#include "elements/roofs/roof_shrink.h"
#include "elements/roofs/roof_store_rollback.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "platform/numbers.h"

namespace roofs {

using model::ElementIndex;
using model::Point;

namespace {

// A face made aside, stored only once the whole outline is done.
struct YaneFaceMade {
    std::vector<Point> points;
    Point base0;
    Point base1;
    // The height belonging to the base line, not to the corners, which may lie lower by the
    // overhang.
    int32_t baseHeight = 0;
    // Signed: the sign comes from the requested slope, the size from the strip.
    double koubai = 0;
    // Set for the single level face; StoreYaneFaces then leaves its thickness entry alone.
    bool flat = false;
};

// Entry i of both lists belongs to the edge from corner i to corner i + 1, the last one running
// back to corner 0. Whatever reorders the corners must reorder these lists too.
struct YaneEdgeValues {
    std::vector<double> slopes;
    std::vector<int32_t> overhangs;
    int matched = 0;
};

// Per edge: the common slope and overhang, or those of the verge edges lying on it in its direction.
YaneEdgeValues MatchYaneVerges(const model::Plan& plan, std::span<const Point> outline,
                               const AutoYaneInput& in, double slope) {
    YaneEdgeValues values;
    const size_t n = outline.size();
    values.slopes.assign(n, slope);
    values.overhangs.assign(n, in.nokiNode);
    for (size_t i = 0; i < n; ++i) {
        const Point a = outline[i], b = outline[(i + 1) % n];
        // Summed in 64 bits, since two large coordinates could overflow 32.
        const Point mid{static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                        static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
        editor::Segment edge;
        ElementIndex e = editor::PickNearestEdge(plan, mid, model::LayerYane, model::KindKeraba,
                                                 in.kai.value(), edge, 0, in.zoomX);
        while (e != model::kNoElement) {
            // Both ends must agree to within 1 in total x and y distance, start with start and end
            // with end. A verge drawn the other way round therefore does not match.
            if (model::ManhattanDistance(edge.a, a) <= 1 && model::ManhattanDistance(edge.b, b) <= 1) {
                const model::PlanElement& verge = plan.elements.At(e);
                // A verge without a record still counts as matched, but the edge keeps the common
                // values.
                if (verge.KindIndex != model::kNoRecord) {
                    const model::KerabaRecord& r = plan.records.KerabaRecords[verge.KindIndex];
                    values.slopes[i] = r.Koubai;
                    // An overhang of 0 means the common one stays, whereas a slope of 0 is taken
                    // over as it is.
                    if (r.KerabaNode != 0) values.overhangs[i] = r.KerabaNode;
                }
                ++values.matched;
            }
            // The search resumes behind the verge just seen, so it moves on through the layer and
            // ends. If several verges match one edge, the last one's values stand.
            const ElementIndex next = plan.elements.At(e).LayerNext;
            e = editor::PickNearestEdgeFrom(plan, mid, next, model::KindKeraba, in.kai.value(), edge, 0,
                                            in.zoomX);
        }
    }
    return values;
}

// Reverses the outline and its per-edge values: edge i of the reversed outline is edge n - 2 - i run
// backwards.
void ReverseYaneOutline(std::vector<Point>& outline, YaneEdgeValues& edges) {
    model::ReversePoints(outline);
    const auto turn = [](auto& perEdge) {
        // With four corners, 0 1 2 3 become 3 2 1 0, and the new first edge runs from 3 to 2,
        // which was edge 2. Reversing the values gives 3 2 1 0, and the rotation by one makes that
        // 2 1 0 3, as needed.
        std::reverse(perEdge.begin(), perEdge.end());
        std::rotate(perEdge.begin(), perEdge.begin() + 1, perEdge.end());
    };
    turn(edges.slopes);
    turn(edges.overhangs);
}

// Turns strips into faces in two passes: first from unused strips of generation 0, then from
// whatever is still unused, each with its own generation. Used is read afresh at every strip, so
// one marked in the meantime starts no face.
void MakeYaneFacesFromStrips(const model::Plan& plan, YaneWork& work, const AutoYaneInput& in,
                             std::span<const Point> offset, std::vector<YaneFaceMade>& made) {
    YaneFaceDraft face;
    // The work polygon is shrunk with the slope's absolute value, so the direction is put back
    // here.
    const double sign = in.koubai > 0 ? 1.0 : (in.koubai < 0 ? -1.0 : 0.0);
    const auto makeFrom = [&](size_t t, int16_t generation) -> platform::Status {
        // A copy, so the base line, height and rise taken from it below do not depend on what
        // chaining does to the strips.
        const YaneStrip strip = work.strips[t];
        face.Reset({strip.End, strip.Start});
        ChainYaneStrips(work, face, generation, t, strip.Start, strip.Dir);
        // Fewer than three points enclose nothing; the strip is passed over without an error.
        if (face.count < 3) return {};
        // Drops points at the end that repeat the first one, since the outline closes by itself.
        // The count test keeps at least one point.
        while (face.count > 1 &&
               model::PointsEqual(face.points[static_cast<size_t>(face.count - 1)], face.points[0]))
            --face.count;
        model::ReversePoints(face.Vertices());
        CleanYaneFacePolygon(face, offset);
        // A negative base height asks for the face to be cut by higher eaves. It is also what
        // makes CheckYaneMade accept faces covering part of the outline.
        if (in.baseHeight < 0)
            KEST_TRY(CutYaneFaceByHigherNoki(plan, face, in.kai, in.nokiElement, work.segments));
        // The cut may leave nothing of the face, which is a valid result.
        if (face.count == 0) return {};
        YaneFaceMade m;
        m.points.assign(face.points.begin(), face.points.begin() + face.count);
        m.base0 = strip.Start;
        m.base1 = strip.End;
        m.baseHeight = model::RoundLong(in.baseHeight + strip.StartHeight);
        m.koubai = sign * strip.Rise;
        made.push_back(std::move(m));
        return {};
    };
    for (size_t t = 0; t < work.strips.size(); ++t)
        if (!work.strips[t].Used && work.strips[t].Generation == 0) {
            const platform::Status s = makeFrom(t, 0);
            // A refusal ends the whole run rather than leaving a roof with one face absent.
            if (!s.ok()) throw YaneGenerationError(s.error().message);
        }
    for (size_t t = 0; t < work.strips.size(); ++t)
        if (!work.strips[t].Used) {
            const platform::Status s = makeFrom(t, work.strips[t].Generation);
            if (!s.ok()) throw YaneGenerationError(s.error().message);
        }
}

// Stores the faces, listing each in `stored` as it is made; nothing when the pool cannot hold them all.
platform::Status StoreYaneFaces(model::Plan& plan, const AutoYaneInput& in,
                                const std::vector<YaneFaceMade>& made, int32_t thickness,
                                std::vector<ElementIndex>& stored) {
    // Room for all faces is checked before the first is made, so a refusal here leaves the plan
    // unchanged.
    if (model::FreeElementSlots(plan, static_cast<int32_t>(made.size())) < static_cast<int32_t>(made.size()))
        return platform::Error("the plan holds no room for the roof's faces", platform::ErrorKind::Limit);
    for (const YaneFaceMade& m : made) {
        const ElementIndex e = model::NewElement(plan, model::LayerYane);
        stored.push_back(e);
        model::PlanElement& el = plan.elements.At(e);
        // The element stays without a record until the record's plane and thickness are filled in;
        // the end of the loop links the two.
        el.KindIndex = model::kNoRecord;
        el.Flags = model::KindCode(model::KindYaneFace);
        el.SetSubTypeFloor(in.kai);
        el.Generated = in.generated;
        el.Extra = in.nokiElement.value();
        plan.elements.WritePoints(e) = m.points;
        el.Count = static_cast<int16_t>(m.points.size());
        const model::RecordIndex r = model::NewYaneFaceRecord(plan);
        model::YaneFaceRecord& record = plan.records.YaneFaceRecords[r];
        record.Owner = e;
        record.BaseLine = {m.base0, m.base1};
        record.BaseHeight = m.baseHeight;
        record.Koubai = m.koubai;
        CalcYaneFacePlane(plan, r, e, el.Count);
        record.SuiheiNokiUra = in.suiheiNokiUra;
        // Thickness lies in a table beside the face records and shares their slot numbers.
        if (!m.flat) plan.roofThickness.YaneAtumiRecords[r.slot()].Atumi = thickness;
        plan.elements.At(e).KindIndex = r;
    }
    return {};
}

platform::Status CheckYaneMade(std::span<const Point> offset, const std::vector<YaneFaceMade>& made,
                               const AutoYaneInput& in) {
    std::vector<std::vector<Point>> faces;
    faces.reserve(made.size());
    for (const YaneFaceMade& m : made) faces.push_back(m.points);
    return CheckYaneFaces(offset, faces, in.baseHeight < 0 ? YaneCover::Part : YaneCover::Whole);
}

// Reads the corners back from the plan, because pulling edges changes the stored faces and not the
// ones made aside. Partial cover is enough here: full cover, where required, was checked before
// storing.
bool PulledYaneFacesSound(const model::Plan& plan, std::span<const Point> offset,
                          const std::vector<ElementIndex>& stored) {
    std::vector<std::vector<Point>> faces;
    for (const ElementIndex e : stored) {
        const std::span<const Point> v = model::ElementVertices(plan.elements.At(e));
        faces.emplace_back(v.begin(), v.end());
    }
    return CheckYaneFaces(offset, faces, YaneCover::Part).ok();
}

// Falls back to the plan's default thickness when there is no eaves element, it is no longer held,
// it has no record, or its slot lies beyond the thickness table.
int32_t YaneThicknessOf(const model::Plan& plan, ElementIndex nokiElement) {
    if (nokiElement != model::kNoElement && plan.elements.Holds(nokiElement)) {
        const model::RecordIndex r = plan.elements.At(nokiElement).KindIndex;
        if (r != model::kNoRecord && r.slot() < plan.roofThickness.NokiAtumiRecords.size())
            return plan.roofThickness.NokiAtumiRecords[r.slot()].Atumi;
    }
    return plan.roofThickness.DefaultYaneAtumi;
}

}  // namespace

// Refusals come back as a status, and failures thrown as RunTimeError are turned into one. Up to
// the rollback the plan is only read, so an early return has nothing to undo.
platform::Status MakeAutoYane(model::Plan& plan, const AutoYaneInput& in) {
    const int32_t thickness = YaneThicknessOf(plan, in.nokiElement);
    const float s = static_cast<float>(std::abs(in.koubai));
    std::vector<YaneFaceMade> made;
    std::vector<ElementIndex> stored;
    // The plan as it was before the faces were stored, for the way back when a later step fails.
    std::optional<YaneStoreRollback> rollback;
    try {
        std::vector<Point> outline(in.outline.begin(), in.outline.end());
        const int16_t n = model::CleanupPolygon(outline);
        if (n < 3) return platform::Error("the eaves outline has fewer than three corners");
        outline.resize(static_cast<size_t>(n));
        // A file may hold an outline running the other way; its verge edges run its way, so they are
        // matched before the outline turns round, and turn with it.
        YaneEdgeValues edges = MatchYaneVerges(plan, outline, in, s);
        // TwicePolygonArea is signed, and its sign tells the direction of the outline. Past this
        // line the area is not negative, so one sign of edge move means the same side for every
        // outline.
        if (model::TwicePolygonArea(outline) < 0) ReverseYaneOutline(outline, edges);
        std::vector<Point> offset = outline;
        std::vector<int32_t> moves(edges.overhangs.size());
        // An overhang of 600 is handed over as a move of -600.
        for (size_t i = 0; i < moves.size(); ++i) moves[i] = -edges.overhangs[i];
        model::OffsetPolygonEdges(offset, moves);

        // A common slope of 0, or as many matched verges as edges, leaves no slope to build from,
        // so one level face covers the offset outline.
        if (s == 0 || edges.matched == n) {
            YaneFaceMade m;
            m.points = offset;
            // The base line stays on the eaves outline itself, while the corners are those of the
            // offset one.
            m.base0 = outline[0];
            m.base1 = outline[1];
            m.baseHeight = in.baseHeight;
            m.koubai = 0;
            m.flat = true;
            made.push_back(std::move(m));
            // Must come before storing, as it keeps the state to return to. StoreYaneFaces refuses
            // before making its first element, so its error status needs no restoring.
            rollback.emplace(plan);
            return StoreYaneFaces(plan, in, made, thickness, stored);
        }

        YaneWork work;
        work.workingSlope = s;
        const int32_t first = NewYaneWorkPolygon(work, n);
        work.polygons[static_cast<size_t>(first)].Height = 0;
        std::span<YaneWorkVertex> v = work.VerticesOf(work.polygons[static_cast<size_t>(first)]);
        // Slope is rise per 10, so a slope of 4 with an overhang of 600 starts the corners 240
        // below the base height. The common overhang is used for every corner, including those
        // beside a verge with its own.
        const double startHeight = -(double(s) * in.nokiNode / 10.0);
        for (size_t i = 0; i < v.size(); ++i) {
            v[i].X = offset[i].x;
            v[i].Y = offset[i].y;
            v[i].Z = startHeight;
            v[i].Koubai = edges.slopes[i];
        }
        for (size_t i = 0; i < v.size(); ++i) {
            const size_t prev = (i + v.size() - 1) % v.size(), next = (i + 1) % v.size();
            // Corner i lies between edge i - 1 and edge i, so it needs both slopes; corner 0 takes
            // those of the last and the first edge.
            const YaneRise r =
                CalcRiseDirection(offset[i], offset[prev], offset[next], edges.slopes[prev], edges.slopes[i]);
            v[i].DirX = r.DirX;
            v[i].DirZ = r.DirZ;
            v[i].DirY = r.DirY;
        }
        // Positions, slopes and rise directions of the corners are set by now. The planes are made
        // before the shrinking, and the strips are read only after it.
        MakeYaneEdgePlanes(work);
        ShrinkYaneWork(work);

        // The strips of gable edges stand straight above their edge and make no face.
        for (YaneStrip& strip : work.strips) {
            const model::LineEquation line = model::LineCoefficients(strip.Start, strip.End);
            const double norm = std::sqrt(line.a * line.a + line.b * line.b);
            // A strip whose ends coincide has no line to measure from, and dividing by 0 is
            // avoided.
            if (norm == 0) continue;
            const Point top = strip.Top[0];
            // This is the distance in plan from the strip's top to its base line. For a base from
            // (0, 0) to (1000, 0), a top at (500, 0) is 0 away and the strip is marked used, while
            // one at (500, 500) still makes a face.
            if (std::abs(line.a * top.x + line.b * top.y + line.c) / norm < 1) strip.Used = true;
        }
        MakeYaneFacesFromStrips(plan, work, in, offset, made);

        // A roof that came out wrong is refused whole rather than stored in part.
        const platform::Status sound = CheckYaneMade(offset, made, in);
        if (!sound.ok()) return platform::Error("the roof could not be made: " + sound.error().message);
        // The floor's earlier faces as they were, for taking back an unsound edge pull.
        std::vector<std::pair<ElementIndex, model::PointList>> before;
        // Collected before the new faces are stored, so the list holds earlier faces only. The new
        // ones are put back from `made` instead.
        for (ElementIndex f = plan.elements.LayerHeads[model::LayerYane].Head; f != model::kNoElement;
             f = plan.elements.At(f).LayerNext) {
            const model::PlanElement& e = plan.elements.At(f);
            if (e.Kind() == model::KindYaneFace && e.SubTypeFloor() == in.kai)
                before.emplace_back(f, e.Points.List());
        }
        rollback.emplace(plan);
        KEST_TRY(StoreYaneFaces(plan, in, made, thickness, stored));
        // May move corners of the floor's faces, old and new, which is why the result is tested
        // again below.
        ExtendYaneFaceEdges(plan, in.kai, false);
        // A pull that would make a new face cross itself or leave the outline is not made.
        if (!PulledYaneFacesSound(plan, offset, stored)) {
            for (const auto& [face, points] : before) plan.elements.WritePoints(face) = points;
            // Faces were stored in the order they were made, so index i means the same face in
            // both lists.
            for (size_t i = 0; i < stored.size(); ++i) plan.elements.WritePoints(stored[i]) = made[i].points;
        }
        return {};
    } catch (const platform::RunTimeError& failure) {
        // Empty when the failure came before storing; the plan is then still as it was.
        if (rollback) rollback->Restore(plan);
        return platform::Error(std::string("the roof could not be made: ") + failure.what());
    }
}

}  // namespace roofs

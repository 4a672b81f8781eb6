/*
 * Builds the outline of one roof face from strips, then trims it against the rest of the floor.
 * ChainYaneStrips climbs one generation per recursive call, hands its end point back through the
 * draft's spare slot and marks strips Used so that a later search passes them over.
 * CleanYaneFacePolygon then thins a draft, and CutYaneFaceByHigherNoki takes higher eaves bases
 * out of it; both return at once on a draft with count 0, which stands for no face.
 * ExtendYaneFaceEdges works on faces already stored in the plan, comparing heights at edge middles
 * and asking GetEdgeNokiNode how far an edge goes.
 */
#include "elements/roofs/roof_faces.h"

#include <algorithm>
#include <cmath>

#include "editor/selection/hit_tests.h"
#include "elements/roofs/roof_face_plane.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "model/geometry/polygon_booleans.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/plan.h"
#include "model/yane_face_at.h"

namespace roofs {

using model::ElementIndex;
using model::Point;

namespace {

// Components are compared, not the line they lie on, so (1, 0) and (-1, 0) do not agree.
bool YaneDirectionsAgree(model::Vector u, model::Vector v) {
    return std::abs(u.dx - v.dx) < 0.01 && std::abs(u.dy - v.dy) < 0.01;
}

// Needs TopCount of at least 1; with 0 the cast would turn -1 into a huge index.
model::Point LastTop(const YaneStrip& s) {
    return s.Top[static_cast<size_t>(s.TopCount - 1)];
}

}  // namespace

// Overwrites the spare point. A caller that wants to keep that point calls CountSpare first.
void YaneFaceDraft::Append(Point p) {
    points[static_cast<size_t>(count)] = p;
    CountSpare();
}

void YaneFaceDraft::CountSpare() {
    if (count == INT16_MAX) throw YaneGenerationError("a roof face needs more than 32767 corners");
    ++count;
    // Keeps the slot at index count in existence. From one entry, the first append makes count 1
    // and grows the array to 17; the next growth comes when count reaches 17.
    if (points.size() < static_cast<size_t>(count) + 1) points.resize(static_cast<size_t>(count) + 16);
}

void YaneFaceDraft::Reset(std::initializer_list<Point> start) {
    count = 0;
    for (const Point p : start) Append(p);
}

void ChainYaneStrips(YaneWork& work, YaneFaceDraft& face, int16_t c, size_t first, Point r, model::Vector s) {
    std::vector<YaneStrip>& strips = work.strips;
    if (c >= 1) {
        // Both searches stop at the first later generation, so strips must be sorted by ascending
        // Generation. An unused strip one generation down that ends its top at r in the same
        // direction means the face has to be started from that strip instead.
        for (size_t i = 0; i < strips.size() && strips[i].Generation <= c - 1; ++i) {
            const YaneStrip& t = strips[i];
            if (t.Generation == c - 1 && !t.Used && model::PointsEqual(LastTop(t), r) &&
                YaneDirectionsAgree(t.Dir, s)) {
                // Count 0 makes each calling level release its own strip and return as well.
                face.count = 0;
                return;
            }
        }
    }
    size_t i = first;
    bool onSegment = false;
    for (; i < strips.size(); ++i) {
        const YaneStrip& t = strips[i];
        if (t.Generation > c) return;
        if (t.Used || t.Generation != c) continue;
        if (!YaneDirectionsAgree(t.Dir, s)) continue;
        if (model::PointsEqual(r, t.Start)) break;
        if (model::PointOnSegment(r, t.Start, t.End, 3)) {
            onSegment = true;
            break;
        }
    }
    // No strip fits: the draft keeps its count, which is how the calling level sees that nothing
    // stands above this top point.
    if (i >= strips.size()) return;

    strips[i].Used = true;
    // When r lies inside the bottom edge, the outline must first go back to the strip's start.
    // When r is the start, it is not added here; in the recursive calls it is the top point just
    // appended.
    if (onSegment) face.Append(strips[i].Start);
    face.SetSpare(strips[i].End);
    if (strips[i].Collapsed) {
        face.Append(strips[i].Top[0]);
    } else {
        const int16_t topCount = strips[i].TopCount;
        for (int16_t j = 0; j < topCount; ++j) {
            const Point top = strips[i].Top[static_cast<size_t>(j)];
            if (face.count == 0 || !model::PointsEqual(top, face.points[static_cast<size_t>(face.count - 1)]))
                face.Append(top);
            if (j == topCount - 1) break;
            const int16_t before = face.count;
            const model::Vector dir = strips[i].Dir;
            // Strips of generation c + 1 come after index i in the sorted list, so the search can
            // start there.
            ChainYaneStrips(work, face, static_cast<int16_t>(c + 1), i + 1, top, dir);
            if (face.count == 0) {
                strips[i].Used = false;
                return;
            }
            if (face.count == before) continue;
            // The call above left the end of its strip here. If that is top point j + 1, the next
            // round appends it, so it is not counted now.
            const Point spare = face.Spare();
            if (model::PointsEqual(spare, strips[i].Top[static_cast<size_t>(j + 1)])) continue;
            // The piece above came down on another strip's top: that strip is walked down and up again.
            size_t other = 0;
            for (; other < strips.size(); ++other) {
                const YaneStrip& t = strips[other];
                if (!t.Used && t.Generation == c && model::PointsEqual(LastTop(t), spare) &&
                    YaneDirectionsAgree(t.Dir, s))
                    break;
            }
            if (other < strips.size()) {
                strips[other].Used = true;
                // Must come before the appends, which would overwrite the end point still waiting
                // in the spare slot.
                face.CountSpare();
                face.Append(strips[other].End);
                face.Append(strips[other].Start);
                // Counted, not left spare: a piece of roof between that strip and top point j + 1 (a third
                // edge in the same line) would otherwise be cut across.
                face.Append(strips[other].Top[0]);
            } else {
                face.CountSpare();
            }
        }
    }
    // Set again because the appends since the first setting have overwritten the slot; the calling
    // level reads it as the point where this strip came down.
    face.SetSpare(strips[i].End);
}

namespace {

// A corner of the eaves outline turns less than a ridge may before it is dropped: the outline keeps it,
// and a face cut straight across it would run over the outline.
constexpr double kYaneFaceTurn = 0.01;
constexpr double kYaneOutlineTurn = 0.001;

// Compacts the vertices in place and returns how many went; k counts the kept ones and v[k] is the
// one being judged. For (0,0), (50,0), (100,0), (0,100) the turn at (50,0) is 0, so (100,0)
// overwrites it, and the pass keeps three and returns 1.
int16_t CleanYaneFacePass(YaneFaceDraft& face, std::span<const Point> outline) {
    const int16_t n = face.count;
    if (n == 0) return 0;
    std::vector<Point>& v = face.points;
    int16_t k = 0;
    model::Vector din;
    model::UnitDirection(v[static_cast<size_t>(n - 1)], v[0], din);
    for (int16_t i = 1; i <= n; ++i) {
        const Point from = v[static_cast<size_t>(k)], to = v[static_cast<size_t>(i % n)];
        model::Vector dout;
        const bool apart = model::UnitDirection(from, to, dout);
        // A reversal of 180 degrees also has sine 0, so the tip of a spike is dropped like a point
        // on a straight edge. After a drop din stays the direction of the last kept edge.
        const double turn = std::abs(model::CrossProduct(din, dout));
        const Point at = v[static_cast<size_t>(k)];
        const auto onOutline = [&] { return std::find(outline.begin(), outline.end(), at) != outline.end(); };
        if (apart && (turn > kYaneFaceTurn || (turn > kYaneOutlineTurn && onOutline()))) {
            ++k;
            din = dout;
        }
        // In the last round i is n, so this reads the spare slot and carries its point along to
        // the new count.
        v[static_cast<size_t>(k)] = v[static_cast<size_t>(i)];
    }
    face.count = k;
    return n - k;
}

}  // namespace

void CleanYaneFacePolygon(YaneFaceDraft& face, std::span<const Point> outline) {
    // A spike dropped in one pass leaves its two ends as one repeated vertex; the next pass takes it out.
    while (CleanYaneFacePass(face, outline) > 0) {
    }
}

platform::Status CutYaneFaceByHigherNoki(const model::Plan& plan, YaneFaceDraft& face, model::FloorIndex kai,
                                         ElementIndex nokiElement, model::GaisyuSet& set) {
    if (face.count == 0 || nokiElement == model::kNoElement) return {};
    const model::RecordIndex own = plan.elements.At(nokiElement).KindIndex;
    if (own == model::kNoRecord) return {};
    const int32_t ownHeight = plan.records.NokiBaseRecords[own].NokiHeight;
    std::vector<Point> chain;
    for (ElementIndex e = editor::FindKindElement(plan, model::LayerYane, model::KindNokiBase, kai.value());
         e != model::kNoElement; e = editor::FindNextKindElement(plan, plan.elements.At(e).LayerNext,
                                                                 model::KindNokiBase, kai.value())) {
        if (e == nokiElement) continue;
        const model::PlanElement& base = plan.elements.At(e);
        if (base.KindIndex == model::kNoRecord) continue;
        // Bases of equal height do not cut each other.
        if (plan.records.NokiBaseRecords[base.KindIndex].NokiHeight <= ownHeight) continue;
        std::span<const Point> basePoints = model::ElementVertices(base);
        // Each cut starts from what the previous bases left. On an error the face keeps the cuts
        // made so far.
        const platform::Result<bool> cut = model::GaisyuSubtract(set, face.Vertices(), basePoints);
        if (!cut.ok()) {
            model::EraseGaisyu(set);
            return cut.error();
        }
        while (model::GetGaisyuCount(set) > 0) {
            const int16_t before = model::GetGaisyuCount(set);
            int16_t k = 0;
            model::ChainGaisyuPolygon(set, chain, k);
            // The first chained piece with more than two corners becomes the face; what remains in
            // the set is erased below.
            if (k > 2) {
                face.Reset({});
                for (int16_t j = 0; j < k; ++j) face.Append(chain[static_cast<size_t>(j)]);
                break;
            }
            // A call that takes nothing out of the set would otherwise repeat forever.
            if (model::GetGaisyuCount(set) == before) break;
        }
        model::EraseGaisyu(set);
        // When the cut yields no piece the face is still whole, so its first corner tells whether
        // it lies under the base or apart from it.
        if (face.count > 0 &&
            model::PointInElementPolygon(basePoints, 5, face.points[0].x, face.points[0].y)) {
            face.count = 0;
            return {};
        }
    }
    return {};
}

int32_t GetEdgeNokiNode(const model::Plan& plan, model::FloorIndex kai, ElementIndex face, int16_t h) {
    std::span<const Point> v = model::ElementVertices(plan.elements.At(face));
    // The last edge closes back to vertex 0.
    const Point p = v[static_cast<size_t>(h)], q = v[static_cast<size_t>(h + 1) % v.size()];
    const model::LineEquation line = model::LineCoefficients(p, q);
    const double norm = std::sqrt(line.a * line.a + line.b * line.b);
    int32_t result = model::RoundLong(plan.BukkenData.NokiNode);
    if (norm == 0) return result;
    const auto distance = [&](Point r) {
        return model::RoundLong(std::abs(line.a * r.x + line.b * r.y + line.c) / norm);
    };
    for (ElementIndex i = plan.elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext) {
        const model::PlanElement& e = plan.elements.At(i);
        if (e.Kind() != model::KindKeraba || e.SubTypeFloor() != kai || e.Count < 2) continue;
        if (e.KindIndex == model::kNoRecord) continue;
        const int32_t node = plan.records.KerabaRecords[e.KindIndex].KerabaNode;
        // Both ends must lie within 1 of the verge's own overhang: for 450, distances 449 and 451
        // match, 452 does not. Distance is taken to the endless line, on either side, and the
        // first match in the list wins.
        if (std::abs(int64_t{distance(e.Points[0])} - node) < 2 &&
            std::abs(int64_t{distance(e.Points[1])} - node) < 2)
            return node;
    }
    return result;
}

void ExtendYaneFaceEdges(model::Plan& plan, model::FloorIndex kai, bool keep,
                         std::vector<std::vector<int32_t>>* offsets) {
    const ElementIndex head = plan.elements.LayerHeads[model::LayerYane].Head;
    std::vector<int32_t> moves;
    for (ElementIndex f = head; f != model::kNoElement; f = plan.elements.At(f).LayerNext) {
        const model::PlanElement& face = plan.elements.At(f);
        if (face.Kind() != model::KindYaneFace || face.SubTypeFloor() != kai) continue;
        if (face.KindIndex == model::kNoRecord) continue;
        const int16_t n = face.Count;
        moves.assign(static_cast<size_t>(std::max<int16_t>(n, 0)), 0);
        for (int16_t h = 0; h < n; ++h) {
            const Point a = face.Points[static_cast<size_t>(h)],
                        b = face.Points[static_cast<size_t>((h + 1) % n)];
            // Summed in 64 bits, since two int32 coordinates can overflow before the halving.
            const Point mid{static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                            static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
            const int32_t t = GetYanePointHeight(plan, f, mid);
            int32_t move = 0;
            for (ElementIndex w = model::FindYaneFaceAtPoint(plan, head, mid, kai, -5, false);
                 w != model::kNoElement;
                 w = model::FindYaneFaceAtPoint(plan, plan.elements.At(w).LayerNext, mid, kai, -5, false)) {
                if (w == f || plan.elements.At(w).KindIndex == model::kNoRecord) continue;
                const int32_t above = GetYanePointHeight(plan, w, mid);
                // A face at the same height outweighs higher ones found before it, so the move
                // goes back to 0 and the search ends.
                if (std::abs(int64_t{above} - t) < 2) {
                    move = 0;
                    break;
                }
                // With t at 3000, a face at 3150 moves the edge and one at 3100 does not. Negative
                // offsets go outwards. The search goes on, as a face at equal height may still
                // follow.
                if (int64_t{above} - t > 100 && plan.elements.At(w).Extra == face.Extra)
                    move = -GetEdgeNokiNode(plan, kai, f, h);
            }
            moves[static_cast<size_t>(h)] = move;
        }
        if (offsets) offsets->push_back(moves);
        if (!keep) model::OffsetPolygonEdges(plan.elements.WriteVertices(f), moves);
    }
}

}  // namespace roofs

/*
 * Builds stairs as separate rectangles along a line, placed on one side of it. The walk over the
 * segments decides where each run starts and ends and whether the landing at a turn lies before or
 * beyond the vertex, carrying the start offset on to the next segment. Each rectangle is then
 * turned from its own axes into the plan, stored as an element with a record and linked to the
 * part before it. The ring of links is closed after the last segment.
 */
#include "elements/stairs/kaidan_parts.h"

#include <array>
#include <cmath>

#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "model/records/stairs_records.h"
#include "platform/numbers.h"

namespace stairs {
namespace {

constexpr double kStairsShortSegment = 0.1;  // segments this short or shorter make no part
// Compared with the sine of the turn angle, so bends below about 5.7 degrees get no landing.
constexpr double kStairsStraightCross = 0.1;

int32_t PartRound(double v) {
    return platform::Round32(v);
}

bool IsLanding(int16_t code) {
    return code == model::KaidanPartLandingA || code == model::KaidanPartLandingB;
}

// The rectangle in the part's own axes: x along the direction, +y its right-hand side on the plan.
std::array<std::array<double, 2>, 4> LocalCorners(int16_t code, bool onLeft, double w, double l) {
    // The four corner lists run round in the same sense but start differently: a run's first edge
    // goes along the direction, a landing's first edge goes across its start.
    if (IsLanding(code)) {
        if (onLeft) return {{{0, 0}, {0, -w}, {l, -w}, {l, 0}}};
        return {{{0, w}, {0, 0}, {l, 0}, {l, w}}};
    }
    if (onLeft) return {{{0, -w}, {l, -w}, {l, 0}, {0, 0}}};
    return {{{0, 0}, {l, 0}, {l, w}, {0, w}}};
}

}  // namespace

void MakeKaidanPart(model::Plan& plan, KaidanChain& chain, const KaidanPartPlace& place, double dirX,
                    double dirY, model::Point origin, int16_t code, double length) {
    // Rounded before the test, so a length of 0.4 makes nothing, and tested before NewElement, so
    // no empty element is left behind.
    const int32_t l = PartRound(length);
    if (code == -1 || l <= 0) return;
    const auto local = LocalCorners(code, place.onLeft, place.width, l);
    const model::ElementIndex index = model::NewElement(plan, place.layer);
    if (index == model::kNoElement) return;
    model::PlanElement& el = plan.elements.At(index);
    model::PointList& points = plan.elements.WritePoints(index);
    points.assign(5, model::Point{});
    for (size_t k = 0; k < 4; ++k) {
        const double x = local[k][0], y = local[k][1];
        // Rotates by the direction and shifts to the origin. With direction (0,1), origin
        // (100,200) and local corner (270,90), the point is (100 - 90, 200 + 270) = (10,470).
        points[k] = {PartRound(x * dirX - y * dirY + origin.x), PartRound(x * dirY + y * dirX + origin.y)};
    }
    el.Count = 4;
    el.Flags = static_cast<int16_t>(model::KindCode(model::KindKaidan));
    el.SubType = static_cast<int16_t>(code + (place.alongWall ? model::KaidanPartAlongWall : 0));
    el.Extra = place.width;
    // Later parts name the first as parent and point back to the part before them, so chain.last
    // must still hold that one here. Parts 7, 8 and 9 give 9 to 8 and 8 to 7; the link from 7 to 9
    // is set when the ring is closed.
    if (chain.first == model::kNoElement) {
        el.GroupParent = model::kNoElement;
        chain.first = index;
    } else {
        el.GroupParent = chain.first;
        el.GroupNext = chain.last;
    }
    chain.last = index;
    model::MakeKaidanRecord(plan, index);
    if (el.GroupParent == model::kNoElement)
        plan.records.KaidanRecords[el.KindIndex].SheetID = place.firstSheet;
}

model::ElementIndex MakeKaidanAlongLine(model::Plan& plan, std::span<const model::Point> line,
                                        const KaidanPartPlace& place) {
    KaidanChain chain;
    if (line.empty()) return model::kNoElement;
    const int count = static_cast<int>(line.size());
    const double w = place.width;
    // Distance from the segment's first vertex at which its run starts; it is the width after a
    // turn whose landing already covers the beginning of the next segment.
    int32_t off = 0;
    int16_t runCode = model::KaidanPartFirst;
    for (int i = 0; i + 1 < count; ++i) {
        const model::DirectionAndLength d = model::UnitVectorAndLength(line[size_t(i)], line[size_t(i + 1)]);
        // Repeated vertices have no direction and make no part.
        if (d.length > kStairsShortSegment) {
            // Stays 0 on the last segment, which therefore takes the straight branch and gets no
            // landing.
            double cross = 0;
            if (i + 2 < count) {
                const model::DirectionAndLength d2 =
                    model::UnitVectorAndLength(line[size_t(i + 1)], line[size_t(i + 2)]);
                cross = d.dx * d2.dy - d.dy * d2.dx;
            }
            const model::Point p = line[size_t(i)];
            auto base = [&](double t) {
                return model::Point{PartRound(p.x + t * d.dx), PartRound(p.y + t * d.dy)};
            };
            if (std::abs(cross) < kStairsStraightCross) {
                // The test for the first segment comes first, so a line of one segment gets the
                // first code, not the last.
                const int16_t code = i == 0
                                         ? model::KaidanPartFirst
                                         : (i == count - 2 ? model::KaidanPartLast : model::KaidanPartMiddle);
                MakeKaidanPart(plan, chain, place, d.dx, d.dy, base(off), code, d.length - off);
            } else {
                const int16_t landing = cross > 0 ? model::KaidanPartLandingA : model::KaidanPartLandingB;
                // Positive cross turns towards the right-hand side. Stairs on the side away from
                // the turn go round the outside of the vertex.
                const bool outer = place.onLeft == (cross > 0);
                if (outer) {
                    // The run reaches the vertex and the landing lies beyond it. With length 3000,
                    // width 900 and off 0, the run covers 0 to 3000 and the landing 3000 to 3900;
                    // the next run starts at its vertex.
                    const int32_t rem = PartRound(w + d.length - off);
                    MakeKaidanPart(plan, chain, place, d.dx, d.dy, base(off), runCode, rem - w);
                    MakeKaidanPart(plan, chain, place, d.dx, d.dy, base(off + rem - w), landing, w);
                    off = 0;
                } else {
                    // On the inside the landing takes the last stretch before the vertex: with the
                    // same numbers the run covers 0 to 2100, the landing 2100 to 3000, and the
                    // next run starts 900 past the vertex.
                    const int32_t rem = PartRound(d.length - off);
                    // Without room for a full square the landing gets what remains: length 1500
                    // with off 900 leaves 600. If nothing remains, MakeKaidanPart adds no part.
                    if (rem < w) {
                        MakeKaidanPart(plan, chain, place, d.dx, d.dy, base(off), landing, rem);
                    } else {
                        MakeKaidanPart(plan, chain, place, d.dx, d.dy, base(off), runCode, rem - w);
                        MakeKaidanPart(plan, chain, place, d.dx, d.dy, base(off + rem - w), landing, w);
                    }
                    off = place.width;
                }
            }
        }
        runCode = model::KaidanPartMiddle;
    }
    // A single part ends up pointing to itself. If the element pool ran out on the way, the ring
    // still closes over the parts that were made.
    if (chain.first != model::kNoElement) plan.elements.At(chain.first).GroupNext = chain.last;
    return chain.first;
}

}  // namespace stairs

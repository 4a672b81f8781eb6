/*
 * Turns a walking line into two side lines, and those into either a polygon that stops at a
 * slanted cut or a closed outline of the whole element. GetKaidanSides has to run first: it fills
 * the list of distinct vertices and both sides, which the cut and the outline then index by
 * distinct vertex, not by position in the raw line. Offsets are signed along the segment's normal,
 * positive on the walker's right and negative on the left. Work along a segment is done in its
 * local frame, with x running along the walk and y across it.
 */
#include "elements/stairs/kaidan_sides.h"

#include <cmath>

#include "elements/walls/kabeatu_face.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "platform/numbers.h"

namespace stairs {
namespace {

constexpr double kStairsCutPi = 3.1415;     // the cut angle's conversion keeps this short pi
constexpr double kStairsCutReach = 1000.0;  // the cut line's defining points lie this far either way

int32_t StairsRound(double v) {
    return platform::Round32(v);
}

model::Point Shifted(model::Point p, double dx, double dy) {
    return {StairsRound(p.x + dx), StairsRound(p.y + dy)};
}

// The offset of a side from the segment's midpoint, pushed toward the walking line by a thick wall under
// the wall's centre line.
int32_t SideOffset(const KaidanSideEnv& env, model::Point mid, double nx, double ny, double centre,
                   double face) {
    // q lies on the wall's centre line and w on the face nearer the walking line.
    // OffsetToKabeatuFace may move w, so the offset is measured back from w and not taken from
    // `face`. The projection onto the normal keeps the sign: the left side, called with negative
    // distances, gets a negative offset.
    const model::Point q = Shifted(mid, centre * nx, centre * ny);
    model::Point w = Shifted(mid, face * nx, face * ny);
    walls::OffsetToKabeatuFace(env.plan, env.floor, q, w);
    return StairsRound((double(w.x) - mid.x) * nx + (double(w.y) - mid.y) * ny);
}

// The frame starts at a and points to b, so a point {x, y} in it is x along the segment and y to
// the right of it.
model::LocalFrame SegmentFrame(model::Point a, model::Point b) {
    const model::DirectionAndLength u = model::UnitVectorAndLength(a, b);
    return {a, u.dx, u.dy};
}

}  // namespace

// `sides` must have been built from this same line, and k must be within 0..s-1; neither is
// checked here.
model::Point DistinctVertex(std::span<const model::Point> line, const KaidanSides& sides, int k) {
    return line[static_cast<size_t>(sides.vertices[static_cast<size_t>(k)])];
}

bool GetKaidanSides(std::span<const model::Point> line, int32_t& width, const KaidanSideEnv& env,
                    KaidanSides& sides) {
    sides = KaidanSides{};
    if (line.size() < 2) return false;
    sides.vertices.push_back(0);
    // Each point is compared with the one just before it, so a run of repeated points leaves only
    // its first, while a line that comes back to an earlier spot keeps that vertex. Zero-length
    // segments would have no direction to build a normal from.
    for (size_t j = 1; j < line.size(); ++j)
        if (model::Distance(line[j - 1], line[j]) > 0) sides.vertices.push_back(static_cast<int16_t>(j));
    const int s = static_cast<int>(sides.vertices.size());
    if (s < 2) return false;
    sides.s = static_cast<int16_t>(s);
    if (width < 0) width = env.plan.grid.GridModule;
    // Half the width places the wall's centre line, and the face lies half a wall thickness
    // further in: a width of 910 with walls of 120 gives c = 455 and face = 395.
    const double c = StairsRound(width / 2.0);
    const double face = c - env.KabeWidth / 2;

    std::vector<int32_t> rightOffset(static_cast<size_t>(s)), leftOffset(static_cast<size_t>(s));
    for (int i = 1; i < s; ++i) {
        const model::Point a = DistinctVertex(line, sides, i - 1);
        const model::Point b = DistinctVertex(line, sides, i);
        const model::DirectionAndLength u = model::UnitVectorAndLength(a, b);
        const double nx = -u.dy, ny = u.dx;
        const model::Point mid = model::Midpoint(a, b);
        const int32_t r = SideOffset(env, mid, nx, ny, c, face);
        const int32_t l = SideOffset(env, mid, nx, ny, -c, -face);
        // Each segment writes both of its ends and the next one overwrites the shared slot. Slot k
        // therefore ends up with the offset of the segment leaving vertex k, and the last slot
        // repeats that of the final segment.
        rightOffset[size_t(i - 1)] = rightOffset[size_t(i)] = r;
        leftOffset[size_t(i - 1)] = leftOffset[size_t(i)] = l;
    }

    // The vectors are sized by the raw line, so entries from s onward are only default points.
    // Readers must stop at s, not at size().
    sides.right.assign(line.size() + 1, model::Point{});
    sides.left.assign(line.size() + 1, model::Point{});
    const model::LocalFrame first =
        SegmentFrame(DistinctVertex(line, sides, 0), DistinctVertex(line, sides, 1));
    sides.right[0] = model::FromLocalFrame({0, rightOffset[0]}, first);
    sides.left[0] = model::FromLocalFrame({0, leftOffset[0]}, first);
    for (int k = 1; k <= s - 2; ++k) {
        const model::Point p = DistinctVertex(line, sides, k);
        const model::Point next = DistinctVertex(line, sides, k + 1);
        const model::Point prev = DistinctVertex(line, sides, k - 1);
        // An inner corner takes the offset of the leaving segment (k) and of the arriving one (k -
        // 1), since a thick wall may have narrowed just one of them.
        sides.right[size_t(k)] =
            model::OffsetCornerPoint(p, next, prev, -rightOffset[size_t(k)], -rightOffset[size_t(k - 1)]);
        sides.left[size_t(k)] =
            model::OffsetCornerPoint(p, next, prev, -leftOffset[size_t(k)], -leftOffset[size_t(k - 1)]);
    }
    const model::Point a = DistinctVertex(line, sides, s - 2);
    const model::Point b = DistinctVertex(line, sides, s - 1);
    const model::LocalFrame last = SegmentFrame(a, b);
    // The two ends have a single segment each, so their corners are set square to it: at x = 0 for
    // the first vertex, at the segment's length for the last.
    const int32_t length = StairsRound(model::DistanceDouble(a, b));
    sides.right[size_t(s - 1)] = model::FromLocalFrame({length, rightOffset[size_t(s - 1)]}, last);
    sides.left[size_t(s - 1)] = model::FromLocalFrame({length, leftOffset[size_t(s - 1)]}, last);
    return true;
}

// Measures the cut length backward from the end of the line, finds the segment it falls in, and
// crosses a slanted line with both sides there. The part kept runs from the start of the line to
// the cut.
KaidanCut GetKaidanCutPolygon(std::span<const model::Point> line, const KaidanSides& sides, int32_t cutLength,
                              float cutAngle) {
    KaidanCut cut;
    if (cutLength <= 0 || sides.s < 2) return cut;
    int c = -1;
    int64_t sum = 0;
    for (int k = sides.s - 2; k >= 0; --k) {
        sum += model::Distance(DistinctVertex(line, sides, k), DistinctVertex(line, sides, k + 1));
        // Strictly greater, so a cut length equal to the whole line leaves c at -1 and yields no
        // cut. With segments of 1000 and 2000 and a cut length of 2500, the sum reaches 3000 at k
        // = 0 and the cut lies 3000 - 2500 = 500 past vertex 0.
        if (sum > cutLength) {
            c = k;
            break;
        }
    }
    if (c < 0) return cut;

    const model::LocalFrame frame =
        SegmentFrame(DistinctVertex(line, sides, c), DistinctVertex(line, sides, c + 1));
    const double along = double(sum - cutLength);
    // An angle of 0 puts the cut square across the walk. At 30 the line runs at 60 degrees to the
    // segment, through (along + 500, 866) and (along - 500, -866), so a positive angle leans the
    // right side forward.
    const double angle = (90.0 - cutAngle) * kStairsCutPi / 180.0;
    const model::Point p1{StairsRound(along + kStairsCutReach * std::cos(angle)),
                          StairsRound(kStairsCutReach * std::sin(angle))};
    const model::Point p2{StairsRound(along - kStairsCutReach * std::cos(angle)),
                          StairsRound(-kStairsCutReach * std::sin(angle))};
    // The crossing with one side, held within that side's segment.
    auto crossing = [&](const std::vector<model::Point>& side) {
        const model::Point start = model::ToLocalFrame(side[size_t(c)], frame);
        const model::Point end = model::ToLocalFrame(side[size_t(c + 1)], frame);
        // x starts at the cut's position, level with the side's start corner, which is the answer
        // if IntersectLines leaves it alone. The clamping below matters near corners, where a
        // steep cut would otherwise run past the end of the side's segment.
        model::Point x{StairsRound(along), start.y};
        model::IntersectLines(p1, p2, start, end, x);
        if (x.x < start.x) return start;
        if (x.x > end.x) return end;
        return x;
    };
    const model::Point r = crossing(sides.right);
    const model::Point l = crossing(sides.left);

    for (int k = 0; k <= c; ++k) cut.polygon.push_back(sides.right[size_t(k)]);
    cut.polygon.push_back(model::FromLocalFrame(r, frame));
    cut.polygon.push_back(model::FromLocalFrame(l, frame));
    for (int k = c; k >= 0; --k) cut.polygon.push_back(sides.left[size_t(k)]);
    // Crossings level with each other give no line through them; the cut line then meets the walking
    // line where it was placed.
    double cutAlong = along;
    // This is where the line through both crossings has y = 0. It can differ from `along` once a
    // crossing was clamped: r = (700, 400) and l = (300, -400) give 500, but r held at (600, 400)
    // gives 450.
    if (l.y != r.y) cutAlong = (double(l.y) * r.x - double(r.y) * l.x) / (double(l.y) - r.y);
    cut.cutPoint = model::FromLocalFrame({StairsRound(cutAlong), 0}, frame);
    cut.segment = static_cast<int16_t>(c);
    return cut;
}

std::vector<model::Point> GetKaidanOutline(const model::Plan& plan, model::ElementIndex element,
                                           int16_t kabeWidth) {
    if (!plan.elements.Holds(element)) return {};
    const model::PlanElement& el = model::ElementAt(plan, element);
    if (el.Kind() != model::KindKaidan) return {};
    const model::KaidanRecord* record = nullptr;
    if (plan.records.KaidanRecords.Holds(el.KindIndex)) record = &plan.records.KaidanRecords[el.KindIndex];
    // A stairs element without a record gets -1, which GetKaidanSides turns into the grid module.
    // The width is a local copy, so that replacement never reaches the record.
    int32_t width = record != nullptr ? record->Width : -1;
    KaidanSides sides;
    const KaidanSideEnv env{plan, model::LayerToKai(el.Layer), kabeWidth};
    if (!GetKaidanSides(model::ElementVertices(el), width, env, sides)) return {};
    std::vector<model::Point> outline;
    // Left side forward, then right side backward, makes one ring of 2s points; the first point is
    // not repeated at the end.
    for (int k = 0; k < sides.s; ++k) outline.push_back(sides.left[size_t(k)]);
    for (int k = sides.s - 1; k >= 0; --k) outline.push_back(sides.right[size_t(k)]);
    return outline;
}

}  // namespace stairs

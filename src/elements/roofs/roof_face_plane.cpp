/*
 * Turns a roof face's base line, base height and slope into heights and a stored plane equation,
 * and finds or creates faces by them. YaneHeightRule gives the height at a plan point,
 * YaneFacePlaneOf fits a plane through the corners at those heights, and CalcYaneFacePlane stores
 * it in the record. The plane is a derived copy, so it must be recalculated whenever the corners,
 * base line, height or slope change. Heights in the record and the plane are relative to the
 * floor's level.
 */
#include "elements/roofs/roof_face_plane.h"

#include <cmath>
#include <vector>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/yane_face_at.h"
#include "platform/numbers.h"

namespace roofs {

using model::ElementIndex;
using model::Point;

namespace {

struct YaneBaseDirection {
    double ux = 1;
    double uy = 0;
};

// Coordinates are whole numbers, so only coinciding points fall under the limit; the direction is
// then (1, 0) instead of a division by zero. Otherwise a line from (0, 0) to (3, 4) gives (0.6,
// 0.8).
YaneBaseDirection BaseDirectionOf(const model::YaneFaceRecord& r) {
    const double dx = double(r.BaseLine[1].x) - r.BaseLine[0].x;
    const double dy = double(r.BaseLine[1].y) - r.BaseLine[0].y;
    const double l = std::sqrt(dx * dx + dy * dy);
    if (l < 0.001) return {};
    return {dx / l, dy / l};
}

}  // namespace

double YaneHeightRule(const model::YaneFaceRecord& record, Point p) {
    const YaneBaseDirection u = BaseDirectionOf(record);
    const Point p1 = record.BaseLine[0];
    // The signed distance from the base line, by cross product, so points on its other side come
    // out lower than BaseHeight. With a base line from (0, 0) to (1000, 0), BaseHeight 100 and
    // Koubai 0.4, the point (300, 2000) has distance 2000 and height 900.
    const double dist = (double(p.y) - p1.y) * u.ux - (double(p.x) - p1.x) * u.uy;
    return record.BaseHeight + record.Koubai * dist;
}

model::FacePlane YaneFacePlaneOf(const model::YaneFaceRecord& record, std::span<const Point> face) {
    model::FacePlane f;
    const size_t n = face.size();
    if (n == 0) return f;
    // Entry k is vertex n-1-k: the outline walked backwards.
    const auto entry = [&](size_t k) {
        const Point p = face[n - 1 - k];
        return model::Vertex3{p.x, model::RoundLong(YaneHeightRule(record, p) + 0.5), p.y};
    };
    // Sums the normal over all edges (Newell's method), so no three corners have to be chosen and
    // corners in one line do no harm. Walking backwards makes b positive for an outline of
    // positive area: a level square of side 1000 from (0, 0) gives b = 2000000, which becomes 1
    // after division by the length.
    for (size_t k = 0; k < n; ++k) {
        const model::Vertex3 i = entry(k), j = entry((k + 1) % n);
        f.a += (double(i.height) - j.height) * (double(i.z) + j.z);
        f.b += (double(i.z) - j.z) * (double(i.x) + j.x);
        f.c += (double(i.x) - j.x) * (double(i.height) + j.height);
    }
    const double l = std::sqrt(f.a * f.a + f.b * f.b + f.c * f.c);
    f.a = model::DivideChecked(f.a, l);
    f.b = model::DivideChecked(f.b, l);
    f.c = model::DivideChecked(f.c, l);
    const model::Vertex3 e0 = entry(0);
    // Sets d so that the plane passes exactly through the outline's last corner; the others may
    // lie slightly off it, because their heights were rounded.
    f.d = -(f.a * e0.x + f.b * e0.height + f.c * e0.z);
    return f;
}

void CalcYaneFacePlane(model::Plan& plan, model::RecordIndex record, ElementIndex face, int16_t count) {
    model::YaneFaceRecord& r = plan.records.YaneFaceRecords[record];
    std::span<const Point> v = model::ElementVertices(plan.elements.At(face));
    // The count is capped at the number of stored points, so a larger one can't read past them.
    const model::FacePlane f = YaneFacePlaneOf(r, v.first(std::min(v.size(), static_cast<size_t>(count))));
    r.Plane = {f.a, f.b, f.c, f.d};
}

int32_t GetYanePointHeight(const model::Plan& plan, ElementIndex face, Point p) {
    return model::YaneFaceHeightAt(plan, p, face);
}

ElementIndex FindYaneFaceAt(const model::Plan& plan, Point p, model::FloorIndex floor) {
    const int32_t level = model::GetKaiLevel(plan, floor);
    ElementIndex chosen = model::kNoElement;
    int32_t best = 0;
    ElementIndex i =
        model::FindYaneFaceAtPoint(plan, plan.elements.LayerHeads[model::LayerYane].Head, p, floor, 0, false);
    while (i != model::kNoElement) {
        std::span<const Point> v = model::ElementVertices(plan.elements.At(i));
        // Where faces overlap, they are ranked by the distance of the point from their first edge,
        // scaled by a fixed 4.0 and not by their own slope. A face whose first two corners
        // coincide scores just the level.
        const int32_t score = v.size() >= 2 && !model::PointsEqual(v[0], v[1])
                                  ? model::ScaledLineDistance(v[0], v[1], p, level, 4.0)
                                  : level;
        // The first face found is taken whatever its score, even zero or below. After that only a
        // higher score replaces it, so on a tie the earlier face in the layer's order stays.
        if (chosen == model::kNoElement || score > best) {
            chosen = i;
            best = score;
        }
        i = model::FindYaneFaceAtPoint(plan, plan.elements.At(i).LayerNext, p, floor, 0, false);
    }
    return chosen;
}

platform::Result<ElementIndex> MakeYaneOneFace(model::Plan& plan, const YaneOneFaceInput& input) {
    // Input is checked before an element is created, so a refusal leaves the plan untouched. Equal
    // points would also make l zero in the division below.
    if (model::PointsEqual(input.first, input.second))
        return platform::Error("the roof face's slope needs two different points");
    std::vector<Point> points(input.points.begin(), input.points.end());
    const int16_t n = model::CleanupPolygon(points);
    if (n < 3) return platform::Error("the roof face needs three distinct corners");
    points.resize(static_cast<size_t>(n));
    // Gives each outline the same turning direction, on which the sign of the plane's b depends.
    if (model::TwicePolygonArea(points) < 0) model::ReversePoints(points);

    const ElementIndex face = model::NewElement(plan, model::LayerYane);
    if (face == model::kNoElement)
        return platform::Error("the plan holds no more elements", platform::ErrorKind::Limit);
    model::PlanElement& e = plan.elements.At(face);
    e.Flags = model::KindCode(model::KindYaneFace);
    e.Extra = face.value();
    e.SetSubTypeFloor(input.floor);
    e.Generated = 0;
    e.Count = n;
    plan.elements.WritePoints(face) = points;

    const model::RecordIndex record = model::NewYaneFaceRecord(plan);
    model::YaneFaceRecord& r = plan.records.YaneFaceRecords[record];
    r.Owner = face;
    const double dx = double(input.second.x) - input.first.x, dy = double(input.second.y) - input.first.y;
    const double l = std::sqrt(dx * dx + dy * dy);
    // The base line starts at the first point, at right angles to the input direction. First (0,
    // 0) and second (500, 0) give (0, 0) to (0, 1000), so with a positive slope the height falls
    // from first towards second. The length of 1000 keeps the error of rounding the end to whole
    // units small.
    r.BaseLine = {input.first, Point{model::RoundLong(input.first.x - 1000.0 * dy / l),
                                     model::RoundLong(input.first.y + 1000.0 * dx / l)}};
    r.BaseHeight = input.eavesHeight - model::GetKaiLevel(plan, input.floor);
    r.Koubai = double(input.slope) / 10.0;
    // Needs the points written and the base line, height and slope set, since it reads them all
    // back from the plan.
    CalcYaneFacePlane(plan, record, face, n);
    r.SuiheiNokiUra = input.soffit;
    plan.elements.At(face).KindIndex = record;
    return face;
}

}  // namespace roofs

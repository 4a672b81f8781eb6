/*
 * Turns the corners, points or bulge of a finished input into plan elements, and provides the
 * winding and exterior-area setup that can follow. The box, polygon and arc makers allocate an
 * element, write its points and set Count to match, returning kNoElement when allocation fails.
 * Box and arc input is checked before the allocation, so bad geometry leaves no empty element
 * behind.
 */
#include "editor/commands/element_makers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "editor/services/fixture_inputs.h"
#include "model/element_chain.h"
#include "model/geometry/bulge_arc.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace editor {

namespace {

// The step of the arc's points: a twentieth of the sweep, halved while above 0.3 radians.
float ArcStep(double sweep) {
    // A sweep of 3 gives a step of 0.15 and about 20 steps; a sweep of 6.2 gives 0.31, which is
    // halved to 0.155 for about 40.
    float d = static_cast<float>(sweep / 20);
    while (d > 0.3f) d /= 2;
    return d;
}

// The clamp comes before the cast, because converting a double outside the 32-bit range to an
// integer is undefined.
int32_t Rounded32(double v) {
    return static_cast<int32_t>(std::clamp(platform::RoundHalfEven(v),
                                           double{std::numeric_limits<int32_t>::min()},
                                           double{std::numeric_limits<int32_t>::max()}));
}

// The points of the closed outline start, arc, end. The angle runs over a whole count of steps, so the
// count is known before the points are made and the end point is always the last.
std::vector<model::Point> ArcOutline(model::Point start, model::Point end, model::Point centre,
                                     float radius) {
    // The subtraction is done in double, so coordinates far apart cannot overflow 32 bits.
    const model::Vector from{static_cast<double>(start.x) - centre.x,
                             static_cast<double>(start.y) - centre.y};
    const model::Vector to{static_cast<double>(end.x) - centre.x, static_cast<double>(end.y) - centre.y};
    const double a0 = model::AngleOfVector(from.dx, from.dy);
    double sweep = model::VectorAngle(from, to);
    // The outline is walked by growing angle, so a negative angle becomes the long way round: -1
    // turns into about 5.28.
    if (sweep < 0) sweep += 2 * std::numbers::pi;
    const float d = ArcStep(sweep);
    // A zero sweep gives a zero step; the test avoids dividing by it and leaves just the start and
    // end points.
    const int steps = d > 0 ? static_cast<int>(sweep / d) : 0;
    std::vector<model::Point> points;
    points.reserve(static_cast<size_t>(steps) + 2);
    points.push_back(start);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying from the index keeps rounding errors from adding up along the arc.
        const double t = i * static_cast<double>(d);
        // The float step may be rounded up a little, so the last multiple could pass the sweep;
        // such a point is left out.
        if (t > sweep) break;
        points.push_back({Rounded32(radius * std::cos(a0 + t) + centre.x),
                          Rounded32(radius * std::sin(a0 + t) + centre.y)});
    }
    points.push_back(end);
    return points;
}

}  // namespace

model::ElementIndex MakeBoxElement(Editor& e, model::LayerIndex layer) {
    model::RectRecord r{e.FirstPoint.x, e.FirstPoint.y, e.SecondPoint.x, e.SecondPoint.y};
    if (!model::NormalizeRect(r)) return model::kNoElement;
    const model::ElementIndex element = model::NewElement(e.plan, layer);
    if (element == model::kNoElement) return model::kNoElement;
    model::PlanElement& el = model::ElementAt(e.plan, element);
    e.plan.elements.WritePoints(element) = {{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}};
    el.Count = 4;
    return element;
}

model::ElementIndex MakePolygonElement(Editor& e, model::LayerIndex layer,
                                       std::span<const model::Point> points) {
    const model::ElementIndex element = model::NewElement(e.plan, layer);
    if (element == model::kNoElement) return model::kNoElement;
    // A negative CurStep counts as zero and a large one is cut to the points given: 5 steps with 4
    // points make 4, and -1 makes none.
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(e.CurStep, 0)), points.size());
    model::PlanElement& el = model::ElementAt(e.plan, element);
    e.plan.elements.WritePoints(element).assign(points.begin(),
                                                points.begin() + static_cast<std::ptrdiff_t>(n));
    el.Count = static_cast<int16_t>(n);
    std::vector<planview::OverlayLine>& lines = e.view.Overlay().LineShape;
    // The overlay may hold fewer lines than the polygon has points, so the loop is bounded by
    // both.
    for (size_t i = 0; i < n && i < lines.size(); ++i) lines[i].Visible = false;
    return element;
}

model::ElementIndex MakeArcRoom(Editor& e, model::LayerIndex layer) {
    model::Point centre;
    float radius = 0;
    if (!model::ArcFromBulge(e.FirstPoint, e.SecondPoint, e.ArcBulge, centre, radius))
        return model::kNoElement;
    const model::ElementIndex element = model::NewElement(e.plan, layer);
    if (element == model::kNoElement) return model::kNoElement;
    // ArcOutline sweeps in one angular direction only, so the sign of the bulge is expressed by
    // swapping the ends.
    const bool fromSecond = e.ArcBulge > 0;
    std::vector<model::Point> points = ArcOutline(fromSecond ? e.SecondPoint : e.FirstPoint,
                                                  fromSecond ? e.FirstPoint : e.SecondPoint, centre, radius);
    // The last arc step can land on the end point; the cleanup removes such repeats, and its count
    // decides how many points are stored.
    const int16_t count = model::CleanupPolygon(points);
    model::PlanElement& el = model::ElementAt(e.plan, element);
    e.plan.elements.WritePoints(element).assign(points.begin(), points.begin() + count);
    el.Count = count;
    return element;
}

double PolygonNormalize(model::Plan& plan, model::ElementIndex element) {
    const double area2 = model::TwicePolygonArea(model::ElementVertices(model::ElementAt(plan, element)));
    // The returned value keeps the old sign, so a caller can tell that the order was turned: a
    // square of side 10 listed the negative way returns -200 and is stored reversed.
    if (area2 < 0) model::ReversePoints(plan.elements.WriteVertices(element));
    return area2;
}

void SetupGaikouArea(Editor& e, model::ElementIndex element, int16_t areaType) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    // Assigned, not combined: flags the element carried before are dropped.
    el.Flags = model::KindCode(model::KindGaikouArea);
    el.SubType = areaType;
    const model::RecordIndex index = model::NewGaikouAreaRecord(e.plan, element);
    // The element is looked up again after the record is allocated, so this write does not rely on
    // the earlier reference.
    model::ElementAt(e.plan, element).KindIndex = index;
    model::GaikouAreaRecord& r = e.plan.records.GaikouAreaRecords[index];
    const GaikouHeights heights = e.services.fixtures->NewGaikouAreaHeights(e);
    r.Height = heights.height;
    r.GLHeight = heights.glHeight;
}

}  // namespace editor

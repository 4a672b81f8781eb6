// The automatic roof on an outline decoded from any bytes: a slope, an overhang, verge edges and up to
// 24 corners. A simple outline gets faces that lie over it pushed out by its overhang, cover it once and
// do not cross themselves, or a refusal that says why and leaves the saved plan as it was; any other
// outline only must not break the engine.
//
// Bytes: slope index, overhang index, verge mask (edges 0-7), verge slope index, then per corner x and y
// as little-endian 16-bit values taken modulo 20000 mm.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/roofs/auto_roof.h"
#include "elements/roofs/roof_cover_check.h"
#include "fuzz_harness.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "platform/check.h"
#include "sheet/engine/sheet_services_impl.h"

namespace fuzz_harness {

namespace {

using model::Point;

constexpr std::array<double, 10> kSlopes{0.1, 0.5, 1, 2, 3, 4, 5, 6, 8, 10};
constexpr std::array<int16_t, 7> kOverhangs{0, 50, 100, 300, 455, 600, 910};
constexpr std::array<float, 4> kVergeSlopes{0, 0.5f, 2, 8};
constexpr size_t kMostCorners = 24;

struct DecodedRoof {
    double slope = 4;
    int16_t overhang = 600;
    uint8_t verges = 0;
    float vergeSlope = 0;
    std::vector<Point> outline;
};

DecodedRoof Decode(const uint8_t* data, size_t size) {
    DecodedRoof d;
    if (size < 4) return d;
    d.slope = kSlopes[data[0] % kSlopes.size()];
    d.overhang = kOverhangs[data[1] % kOverhangs.size()];
    d.verges = data[2];
    d.vergeSlope = kVergeSlopes[data[3] % kVergeSlopes.size()];
    for (size_t at = 4; at + 4 <= size && d.outline.size() < kMostCorners; at += 4) {
        const auto word = [&](size_t k) {
            return static_cast<int32_t>(data[k] | (data[k + 1] << 8)) % 20000;
        };
        d.outline.push_back({word(at), word(at + 2)});
    }
    return d;
}

// Corners in order, no two alike one after the other, no spike (an edge running back within 6 degrees
// of the one before, whose corner the pushed-out outline would carry far away, where the offset of the
// roof keeps it near) and the outline a simple polygon: only then is its pushed-out outline a measure
// of the roof.
bool Measurable(const std::vector<Point>& outline) {
    const size_t n = outline.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        const Point a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
        if (a == b || b == c) return false;
        const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, vx = double(c.x) - b.x,
                     vy = double(c.y) - b.y;
        if ((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)) < -0.994) return false;
    }
    std::string why;
    const roofs_cover::CoverPolygon p = roofs_cover::FacePolygon(outline);
    return boost::geometry::is_valid(p, why) && boost::geometry::area(p) > 1e4;
}

}  // namespace

int AutoRoof(const uint8_t* data, size_t size) {
    const DecodedRoof d = Decode(data, size);
    if (d.outline.size() < 3) return 0;
    model::Plan plan;
    for (size_t i = 0; i < std::min<size_t>(8, d.outline.size()); ++i) {
        if (!(d.verges & (1u << i))) continue;
        const model::ElementIndex e = model::NewElement(plan, model::LayerYane);
        KEST_CHECK(e != model::kNoElement);
        model::PlanElement& verge = plan.elements.At(e);
        verge.Flags = model::KindCode(model::KindKeraba);
        verge.SetSubTypeFloor(model::kFloor1);
        plan.elements.WritePoints(e) = {d.outline[i], d.outline[(i + 1) % d.outline.size()]};
        verge.Count = 2;
        const model::RecordIndex r = model::NewKerabaRecord(plan);
        plan.records.KerabaRecords[r].Owner = e;
        plan.records.KerabaRecords[r].KerabaType = 1;
        plan.records.KerabaRecords[r].Koubai = d.vergeSlope;
        plan.elements.At(e).KindIndex = r;
    }
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    const platform::Result<std::string> before = model::MakePlanFileBytes(plan, sheet, rows);
    KEST_CHECK(before.ok());

    roofs::AutoYaneInput in;
    in.outline = d.outline;
    in.koubai = d.slope;
    in.nokiNode = d.overhang;
    const platform::Status made = roofs::MakeAutoYane(plan, in);
    if (!made.ok()) {
        KEST_CHECK_MSG(!made.error().message.empty(), "a refused roof names its cause");
        const platform::Result<std::string> after = model::MakePlanFileBytes(plan, sheet, rows);
        KEST_CHECK(after.ok());
        KEST_CHECK_MSG(after.value() == before.value(), "a refused roof leaves the saved plan as it was");
        return 0;
    }
    if (!Measurable(d.outline)) return 0;
    std::vector<Point> outline = d.outline;
    if (model::TwicePolygonArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const roofs_cover::CoverPolygon covered =
        roofs_cover::PushedOut(outline, std::vector<int32_t>(outline.size(), d.overhang));
    std::string why;
    if (!boost::geometry::is_valid(covered, why)) return 0;
    std::vector<roofs_cover::FaceShape> faces;
    for (model::ElementIndex i = plan.elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext) {
        const model::PlanElement& e = plan.elements.At(i);
        if (e.Kind() != model::KindYaneFace) continue;
        const auto v = model::ElementVertices(e);
        faces.push_back({{v.begin(), v.end()}, plan.records.YaneFaceRecords[e.KindIndex].Plane[1]});
    }
    // The roof code holds the faces to 0.5% of its own pushed-out outline before it pulls edges out under
    // higher faces; its outline drops corners that nearly go straight on, which this one keeps.
    const std::string fault = roofs_cover::RoofCoverFault(faces, covered, roofs_cover::Overlap::Pulled, 0.01);
    KEST_CHECK_MSG(fault.empty(), fault.c_str());
    return 0;
}

}  // namespace fuzz_harness

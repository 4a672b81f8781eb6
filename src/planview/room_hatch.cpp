// The wall band and the line hatches of a room.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/geometry/geometry_boxes.h"
#include "planview/element_draw.h"
#include "planview/layer_passes.h"
#include "planview/layer_walk.h"
#include "planview/plan_colours.h"
#include "planview/room_fills.h"
#include "platform/canvas_gdi.h"
#include "sheet/engine/sheet_pixel_matrix.h"

namespace planview {
namespace {

// A room of a damaged file can be far larger than any plan; its hatch is not drawn.
constexpr int64_t kMaxHatchLines = 1'000'000;

// Null for an index outside the element pool; both drawing functions then return before they touch
// the target.
const model::PlanElement* ElementAt(const model::Plan& plan, model::ElementIndex element) {
    if (!InElementPool(plan, element)) return nullptr;
    return &plan.elements.At(element);
}

// One family of lines: for k = 0..count-1 the segment from (a + k * step) to (b + k * step).
struct Family {
    model::Point a;
    model::Point b;
    model::Point step;
    // Zero when the lattice starts beyond the end, so the family adds nothing to the total.
    int64_t count = 0;
};

// 64 bits, so that adding the box height and a spacing to a 32-bit plan coordinate cannot
// overflow.
struct Box {
    int64_t minX, minY, maxX, maxY;
};

// Counts both ends: from 0 to 1000 there are 1000 / 200 + 1 = 6 lines.
int64_t LinesFrom(int64_t start, int64_t end) {
    return end < start ? 0 : (end - start) / kHatchSpacing + 1;
}

model::Point P(int64_t x, int64_t y) {
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

// The count runs one spacing past the far edge. The surplus line falls outside the room and is
// left to the caller's clip.
Family Horizontal(const Box& b, int64_t y0) {
    return {P(b.minX, y0), P(b.maxX, y0), {0, kHatchSpacing}, LinesFrom(y0, b.maxY + kHatchSpacing)};
}
Family Vertical(const Box& b, int64_t x0) {
    return {P(x0, b.minY), P(x0, b.maxY), {kHatchSpacing, 0}, LinesFrom(x0, b.maxX + kHatchSpacing)};
}
// From upper left to lower right on the screen (plan y grows downwards).
Family Falling(const Box& b, int64_t x0) {
    // The first line ends at the bottom of the box at x0 and the starts lie h further left, so the
    // count must run to maxX + h to reach the upper right corner. A box from 0 to 1000 and 600
    // high gives 1800 / 200 + 1 = 10 lines.
    const int64_t h = b.maxY - b.minY;
    return {P(x0 - h, b.minY), P(x0, b.maxY), {kHatchSpacing, 0}, LinesFrom(x0, b.maxX + h + kHatchSpacing)};
}
// Mirror of Falling: x0 is the upper end here, and the extra h lets the last lines reach the lower
// right corner.
Family Rising(const Box& b, int64_t x0) {
    const int64_t h = b.maxY - b.minY;
    return {P(x0, b.minY), P(x0 - h, b.maxY), {kHatchSpacing, 0}, LinesFrom(x0, b.maxX + h + kHatchSpacing)};
}

// The families of a code, in drawing order; none for a code that draws nothing.
std::vector<Family> FamiliesOf(int16_t code, const Box& b) {
    // The lattice starts at a multiple of the spacing, truncated toward zero.
    const int64_t x0 = kHatchSpacing * (b.minX / kHatchSpacing);
    // 350 gives 200, just before the box; -350 gives -200, the first lattice line inside it.
    // Either way no line is missed, and the horizontals and verticals of adjoining rooms meet.
    const int64_t y0 = kHatchSpacing * (b.minY / kHatchSpacing);
    switch (code) {
        case 0:
            return {Horizontal(b, y0)};
        case 1:
            return {Vertical(b, x0)};
        case 2:
            return {Falling(b, x0)};
        case 3:
            return {Rising(b, x0)};
        case 4:
            return {Horizontal(b, y0), Vertical(b, x0)};
        case 5:
            return {Falling(b, x0), Rising(b, x0)};
        default:
            return {};
    }
}

}  // namespace

void BuildRoomPath(platform::Canvas& target, std::span<const model::Point> device) {
    target.BeginPath();
    if (!device.empty()) {
        target.MoveToEx(device[0].x, device[0].y);
        target.PolylineTo(device.subspan(1));
    }
    // Adds the edge back to the first point, so the list need not repeat it, and the stroke gets a
    // join there instead of two caps.
    target.CloseFigure();
    target.EndPath();
}

void DrawRoomOutline(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) {
    const model::PlanElement* e = ElementAt(plan, element);
    if (e == nullptr) return;
    const auto v = Vertices(*e);
    if (!v || v->empty()) return;
    platform::Canvas& t = ctx.target;
    t.SetDrawMode(platform::RasterOp::CopyPen);
    // The dotted style serves only as the sign of a faint target; the band itself is stroked with
    // a solid pen.
    const platform::Color colour = t.DrawStyle() == platform::LineStyle::Dot ? kFaintGrey : kBlack;
    const int32_t width = (e->SubType & model::kRoomFlagNoKabe) != 0 ? 1 : PenWidthOf(ctx, ctx.KabeWidth);
    BuildRoomPath(t, ToDevicePoints(ctx, *v));
    // A mitre is 1 / sin(angle / 2) pen widths long: 1.41 at a right angle, which stays pointed,
    // while corners sharper than 60 degrees exceed 2 and are cut off.
    t.SetMiterLimit(2.0f);
    using namespace platform;
    const Pen previous = t.SelectPen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                                                  width, CreateSolidBrush(colour)));
    t.StrokePath();
    t.AbortPath();
    t.SelectPen(previous);
}

void DrawRoomHatch(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                   platform::Color colour, int16_t code) {
    const model::PlanElement* e = ElementAt(plan, element);
    if (e == nullptr) return;
    const auto v = Vertices(*e);
    if (!v || v->empty()) return;
    model::BoundingBox bb;
    model::PointsBoundingBox(*v, bb, model::BoxStart::FromFirstVertex);
    const Box box{bb.min.x, bb.min.y, bb.max.x, bb.max.y};
    const std::vector<Family> families = FamiliesOf(code, box);
    int64_t lines = 0;
    for (const Family& f : families) lines += f.count;
    // At 200 mm a line the limit is reached by a box about 200 km across. The test must precede
    // the reservation, which is sized by this total.
    if (lines == 0 || lines > kMaxHatchLines) return;

    SegmentBuffer& buf = ctx.lineBuf;
    ReserveLineBuffer(buf, static_cast<size_t>(lines));
    size_t k = 0;
    for (const Family& f : families) {
        for (int64_t i = 0; i < f.count; ++i) {
            // Two consecutive points make one line, in plan units until the matrix below turns
            // them into pixels.
            buf.LineBufPoints[k++] = P(f.a.x + i * f.step.x, f.a.y + i * f.step.y);
            buf.LineBufPoints[k++] = P(f.b.x + i * f.step.x, f.b.y + i * f.step.y);
        }
    }
    sheet::SheetMatrix p{};
    sheet::SetIdentityMatrix(p);
    sheet::MultPixelMatrix(ctx.target, p);
    sheet::TransformPointsInPlace(p, buf.LineBufPoints, static_cast<int32_t>(k));

    platform::Canvas& t = ctx.target;
    // Nothing between this push and the PopPen below may return early, or the pen stack stays one
    // deeper.
    model::PushPen(ctx.pens, t, platform::PS_SOLID, colour, 1);
    t.PolyPolyline(std::span<const model::Point>(buf.LineBufPoints.data(), k),
                   std::span<const int32_t>(buf.LineBufCounts.data(), static_cast<size_t>(lines)));
    model::PopPen(ctx.pens, t);
}

}  // namespace planview

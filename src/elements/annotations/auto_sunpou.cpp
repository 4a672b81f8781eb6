/*
 * Computes and draws the automatic dimension chains of one floor from scratch at each call. Points
 * are gathered into a local SunpouWork, whose box and count then decide the sides; for each side
 * the work is measured, masked, sorted and drawn. The outer chains use room corners and wall
 * points and may be pushed outwards by rooms without walls, while the auxiliary chains use
 * axis-parallel lines in two separate passes. The work is shared by the sides of a pass, so it
 * must be reset before other points are gathered.
 */
#include "elements/annotations/auto_sunpou.h"

#include <algorithm>

#include "editor/element_access.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/hojyo_table_ops.h"
#include "model/records/kabe_types.h"
#include "platform/numbers.h"

namespace annotations {
namespace {

// Extents that stick out this far beyond the gathered points move the outer chain's base line.
constexpr int32_t kSunpouBaseLineRule = 800;
constexpr std::string_view kSunpouFace = "ＭＳ ゴシック";

enum class WallPoints { First, None, All };

// Tells which vertices of a wall record become chain points: the first alone, none, or all. A type
// not listed here falls to All, so a new column type needs its own case if it should count
// differently.
WallPoints WallPointsOf(int16_t type) {
    switch (type) {
        case model::KabeTypePorchHasira:
        case model::KabeTypeTokoHasira:
        case model::KabeTypeKaidanHasira:
            return WallPoints::First;
        case model::KabeTypeSiyou:
        case model::KabeTypeToosiHasira2:
        case model::KabeTypeKudaHasira:
        case model::KabeTypeToosiHasira3:
        case model::KabeTypeToosiHasira:
            return WallPoints::None;
        default:
            return WallPoints::All;
    }
}

void ExtendSunpouBox(model::BoundingBox& box, model::Point p) {
    box.min.x = std::min(box.min.x, p.x);
    box.min.y = std::min(box.min.y, p.y);
    box.max.x = std::max(box.max.x, p.x);
    box.max.y = std::max(box.max.y, p.y);
}

// The sum is formed in double because two large coordinates can exceed 32 bits: 2000000000 and
// 2000000000 add up to 4000000000, yet their centre 2000000000 fits.
int32_t SunpouCentre(int32_t a, int32_t b) {
    return platform::Round32((static_cast<double>(a) + b) / 2.0);
}

void PrepareSunpouCanvas(platform::Canvas& dc) {
    platform::CanvasFont font = dc.Font();
    font.name = std::string(kSunpouFace);
    dc.SetFont(font);
    dc.SetDrawMode(platform::RasterOp::CopyPen);
}

// The side's distances along one axis are masked by the other axis, so a horizontal chain keeps
// points by their y against the centre. Distances are computed anew for each side because the base
// changes, and they must be masked and sorted before the chain is drawn.
void DrawSunpouSide(planview::DrawContext& ctx, SunpouWork& w, const SunpouLook& look, const SunpouSide& s) {
    if (s.alongX) {
        SunpouDistancesX(w, s.base);
        MaskSunpouSideY(w, s.keepHigh, s.centre);
    } else {
        SunpouDistancesY(w, s.base);
        MaskSunpouSideX(w, s.keepHigh, s.centre);
    }
    SortSunpouDistances(w);
    DrawSunpouChain(ctx, w, look, s.start, s.dx, s.dy);
}

// Horizontal lines supply the y positions of the left and right chains, vertical ones the x
// positions of the top and bottom chains. A slanted line matches neither pass; one whose two ends
// coincide matches both.
void GatherSunpouLines(SunpouWork& w, const model::Plan& plan, model::FloorIndex floor, bool horizontal) {
    const model::HojyoTable& t = plan.hojyo;
    // A negative count becomes 0 and one larger than the table is cut to its size, so the loop
    // stays inside HojyoLines.
    const auto count =
        std::min<size_t>(static_cast<size_t>(std::max<int16_t>(t.HojyoLineCount, 0)), t.HojyoLines.size());
    for (size_t i = 0; i < count; ++i) {
        const model::HojyoLineRecord& r = t.HojyoLines[i];
        if (r.Floor != floor && r.Floor != model::kHojyoFloorCommon) continue;
        if (horizontal ? r.Y1 != r.Y2 : r.X1 != r.X2) continue;
        AddSunpouPoint(w, {r.X1, r.Y1});
        AddSunpouPoint(w, {r.X2, r.Y2});
    }
}

}  // namespace

void GatherOuterSunpou(const model::Plan& plan, model::FloorIndex floor, SunpouWork& w,
                       model::BoundingBox& ext) {
    for (model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindRoom) continue;
        for (model::Point p : model::ElementVertices(el)) {
            // Corners of a flagged room touch only ext, not the points or their count. A floor
            // holding nothing but such rooms therefore gets no outer chains.
            if ((el.SubType & model::kRoomFlagNoKabe) != 0)
                ExtendSunpouBox(ext, p);
            else
                AddSunpouPoint(w, p);
        }
    }
    for (model::ElementIndex i : model::LayerElements(plan, model::KaiToGaisyuLayer(floor))) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindKabe) continue;
        const model::KabeRecord* r = editor::KindRecordOf(plan.records.KabeRecords, el);
        if (r == nullptr) continue;
        const auto points = model::ElementVertices(el);
        switch (WallPointsOf(r->Type)) {
            case WallPoints::First:
                if (!points.empty()) AddSunpouPoint(w, points.front());
                break;
            case WallPoints::All:
                for (model::Point p : points) AddSunpouPoint(w, p);
                break;
            case WallPoints::None:
                break;
        }
    }
}

// Each base equals the start's coordinate along the running axis. With y growing downwards the
// chains run clockwise: top to the right, right down, bottom to the left, left up.
std::array<SunpouSide, 4> OuterSunpouSides(const SunpouWork& w, model::BoundingBox ext) {
    const model::Point pmin = w.SunpouPointsBox.min, pmax = w.SunpouPointsBox.max;
    ExtendSunpouBox(ext, pmin);
    ExtendSunpouBox(ext, pmax);
    const int32_t cx = SunpouCentre(pmin.x, pmax.x), cy = SunpouCentre(pmin.y, pmax.y);
    // The extents already include the point box here, so they lie on or outside it. With points
    // from y 0, an extent at -700 leaves the top chain at 0, while -800 or -900 moves it out to
    // that value. The difference is taken in 64 bits, as two 32-bit coordinates can lie further
    // apart than 32 bits hold.
    auto base = [](int32_t pts, int32_t extent) {
        return std::llabs(int64_t{pts} - extent) < kSunpouBaseLineRule ? pts : extent;
    };
    const auto top = static_cast<int32_t>(base(pmin.y, ext.min.y));
    const auto left = static_cast<int32_t>(base(pmin.x, ext.min.x));
    const auto right = static_cast<int32_t>(base(pmax.x, ext.max.x));
    const auto bottom = static_cast<int32_t>(base(pmax.y, ext.max.y));
    return {SunpouSide{true, pmin.x, false, cy, {pmin.x, top}, 1, 0},
            SunpouSide{false, pmax.y, false, cx, {left, pmax.y}, 0, -1},
            SunpouSide{false, pmin.y, true, cx, {right, pmin.y}, 0, 1},
            SunpouSide{true, pmax.x, true, cy, {pmax.x, bottom}, -1, 0}};
}

void DrawOuterSunpou(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                     const SunpouLook& look) {
    SunpouWork w;
    w.Reset();
    model::BoundingBox ext;
    PrepareSunpouCanvas(ctx.target);
    GatherOuterSunpou(plan, floor, w, ext);
    if (w.SunpouPointCount == 0) return;
    for (const SunpouSide& side : OuterSunpouSides(w, ext)) DrawSunpouSide(ctx, w, look, side);
}

void DrawHojyoSunpou(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                     const SunpouLook& look) {
    SunpouWork w;
    w.Reset();
    PrepareSunpouCanvas(ctx.target);
    GatherSunpouLines(w, plan, floor, true);
    if (w.SunpouPointCount > 0) {
        const model::Point pmin = w.SunpouPointsBox.min, pmax = w.SunpouPointsBox.max;
        const int32_t cx = SunpouCentre(pmin.x, pmax.x);
        DrawSunpouSide(ctx, w, look, {false, pmax.y, false, cx, {pmin.x, pmax.y}, 0, -1});
        DrawSunpouSide(ctx, w, look, {false, pmin.y, true, cx, {pmax.x, pmin.y}, 0, 1});
    }
    // Without this reset the ends of the horizontal lines would also count as x positions in the
    // second pass. An empty first pass skips only its own two sides.
    w.Reset();
    ctx.target.SetDrawMode(platform::RasterOp::CopyPen);
    GatherSunpouLines(w, plan, floor, false);
    if (w.SunpouPointCount == 0) return;
    const model::Point pmin = w.SunpouPointsBox.min, pmax = w.SunpouPointsBox.max;
    const int32_t cy = SunpouCentre(pmin.y, pmax.y);
    DrawSunpouSide(ctx, w, look, {true, pmin.x, false, cy, {pmin.x, pmin.y}, 1, 0});
    DrawSunpouSide(ctx, w, look, {true, pmax.x, true, cy, {pmax.x, pmax.y}, -1, 0});
}

}  // namespace annotations

/*
 * Draws one stairs element on a plan canvas: side lines, treads, turns, the cut and the arrow.
 * DrawKaidanElement gathers the width, the cut and the step values; DrawKaidanShape derives the
 * sides and the cut polygon and takes each segment in a local frame with x along the walk. The
 * step values alternate turn, run, turn, and a turn's value serves the end of one segment and the
 * start of the next. Automatic (negative) values are written back as they are worked out, so the
 * caller's vector changes.
 */
#include "elements/stairs/kaidan_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/records/stairs_step_records.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace stairs {
namespace {

constexpr double kStairsTreadStep = 300.0;  // the tread of automatic runs, mm
constexpr int32_t kStairsHeadLength = 250;
constexpr int32_t kStairsHeadHalfWidth = 100;
// Negative turn values become this one. Being even it gets the diagonal, and a count of 2 makes
// the step as long as the whole side, so no winder lines follow.
constexpr int16_t kStairsFlatLanding = -2;
// A run's or turn's tread count is its 16-bit step value: however long a run a file holds, its
// automatic count stays within what the value can hold, and no loop draws more lines than that.
constexpr int32_t kStairsMostTreads = INT16_MAX;

int32_t StairsDrawRound(double v) {
    return platform::Round32(v);
}

// Plan to the target's pixels and the lines between, for one shape.
struct StairsPen {
    planview::DrawContext& ctx;

    model::Point Pixel(model::Point p) const {
        platform::Canvas& dc = ctx.target;
        return {StairsDrawRound((p.x - dc.ScaleLeft()) / ctx.ZoomX),
                StairsDrawRound((p.y - dc.ScaleTop()) / ctx.ZoomY)};
    }
    void Line(model::Point p, model::Point q) const {
        if (batch == nullptr) return sheet::DrawLineDC(ctx.target, Pixel(p), Pixel(q));
        batch->push_back(Pixel(p));
        batch->push_back(Pixel(q));
    }
    // The lines kept so far drawn in one call, under the clip and pen they were kept under.
    void Flush() const {
        if (batch == nullptr || batch->empty()) return;
        const std::vector<int32_t> counts(batch->size() / 2, 2);
        ctx.target.PolyPolyline(*batch, counts);
        batch->clear();
    }

    // Where a shape's lines wait, when its pen is one pixel wide.
    std::vector<model::Point>* batch = nullptr;
};

struct SegmentCorners {
    model::LocalFrame frame;
    double length = 0;
    model::Point r0, r1, l0, l1;  // local
};

// Winder lines of the turn at the segment's start: from the outer side toward the inner corner.
void DrawStartTurn(const StairsPen& pen, const SegmentCorners& c, int16_t& value) {
    // Only the value is settled here: the diagonal of a flat landing comes from DrawEndTurn on the
    // segment before.
    if (value < 0) {
        value = kStairsFlatLanding;
        return;
    }
    if (value == 0) return;
    const model::Point o = c.r0.x < c.l0.x ? c.r0 : c.l0;
    const model::Point inner = c.r0.x < c.l0.x ? c.l0 : c.r0;
    const double lx = std::abs(double(inner.x) - o.x);
    // Half of the turn's treads fall to this segment. For lx = 900 a value of 4 gives step 450 and
    // one line at 450; the bound lx - 1 leaves out 900, the diagonal. A value of 3 gives 600, so
    // the middle tread wraps round the corner.
    const float step = static_cast<float>(lx / (value / 2.0));
    if (!(step > 0)) return;
    const model::Point innerPlan = model::FromLocalFrame(inner, c.frame);
    int32_t drawn = 0;
    for (float t = step; t <= lx - 1 && drawn++ < kStairsMostTreads; t += step)
        pen.Line(model::FromLocalFrame({StairsDrawRound(-(t + o.x)), o.y}, c.frame), innerPlan);
}

// The diagonal (even values) and the winder lines of the turn at the segment's end.
void DrawEndTurn(const StairsPen& pen, const SegmentCorners& c, model::Point r, model::Point l,
                 int16_t& value) {
    if (value == 0) return;
    if (value < 0) value = kStairsFlatLanding;
    // An even count has a tread line on the corner itself; an odd one has a tread lying across it.
    if (value % 2 == 0) pen.Line(r, l);
    const model::Point inner = c.r1.x < c.l1.x ? c.r1 : c.l1;
    const model::Point o = c.r1.x < c.l1.x ? c.l1 : c.r1;
    const int32_t m = std::abs(value);
    const double lx = std::abs(double(o.x) - inner.x);
    const float step = static_cast<float>(lx / (m / 2.0));
    if (!(step > 0)) return;
    const model::Point innerPlan = model::FromLocalFrame(inner, c.frame);
    int32_t drawn = 0;
    for (float t = step; t <= lx - 1 && drawn++ < kStairsMostTreads; t += step)
        pen.Line(model::FromLocalFrame({StairsDrawRound(t + inner.x), o.y}, c.frame), innerPlan);
}

// The tread lines of the straight part between the turns.
void DrawRun(const StairsPen& pen, const SegmentCorners& c, int16_t& value, int16_t kabeWidth) {
    const int32_t x0 = std::max(c.r0.x, c.l0.x);
    // e is the inset of the end corner; what is left between it and x0 is the straight part:
    // length 3000 with 450 at both ends leaves 2100.
    const int32_t e = StairsDrawRound(std::abs(c.r1.x - c.length));
    const int32_t straight = StairsDrawRound(c.length - (e + x0));
    float step = 0;
    float offset = 0;
    if (value < 0 && straight > kStairsTreadStep) {
        // Automatic count: 2000 holds 6 treads of 300, the step becomes floor(333.3) = 333, and
        // the value is stored as -6, the sign keeping it automatic.
        const double k = std::floor(straight / kStairsTreadStep);
        // Beyond the most treads a value holds, the step grows so that the run takes that many.
        step = static_cast<float>(k <= kStairsMostTreads ? std::floor(straight / k)
                                                         : std::ceil(double(straight) / kStairsMostTreads));
        value = static_cast<int16_t>(-StairsDrawRound(straight / double(step)));
    } else if (value <= 0 || straight <= kStairsTreadStep) {
        // A run of 300 or less gets a single line in its middle if it is at least kabeWidth long:
        // with 240 the line is at 120 past x0 and the next, at 420, is beyond the end.
        step = static_cast<float>(kStairsTreadStep);
        if (straight >= kabeWidth) offset = static_cast<float>(StairsDrawRound(straight / 2.0));
    } else {
        step = static_cast<float>(double(straight) / value);
    }
    if (value == 0 || !(step > 0)) return;
    // The extra 1 lets the last line through when rounding puts t just past the end.
    const double end = c.length - e + 1;
    int32_t drawn = 0;
    // One line more than the treads is allowed, since 7 treads have 8 edges.
    for (float t = static_cast<float>(x0) + offset; t <= end && drawn++ <= kStairsMostTreads; t += step) {
        const int32_t along = StairsDrawRound(t);
        pen.Line(model::FromLocalFrame({along, c.r0.y}, c.frame),
                 model::FromLocalFrame({along, c.l0.y}, c.frame));
    }
}

// Follows the walking line up to the cut segment, then stops a wall width before the cut. With the
// cut at x = 2000 and a wall of 120 the tip is at 1880 and the head's ends at 1630, 100 to either
// side.
void DrawArrow(const StairsPen& pen, std::span<const model::Point> line, const KaidanSides& sides,
               const KaidanCut& cut, model::Point cutPoint, int16_t kabeWidth) {
    const int c = cut.segment;
    for (int k = 0; k < c; ++k) pen.Line(DistinctVertex(line, sides, k), DistinctVertex(line, sides, k + 1));
    const model::Point a = DistinctVertex(line, sides, c);
    const model::DirectionAndLength u = model::UnitVectorAndLength(a, DistinctVertex(line, sides, c + 1));
    const model::LocalFrame frame{a, u.dx, u.dy};
    const int32_t x = model::ToLocalFrame(cutPoint, frame).x;
    const model::Point tip = model::FromLocalFrame({x - kabeWidth, 0}, frame);
    pen.Line(a, tip);
    const int32_t back = x - kabeWidth - kStairsHeadLength;
    pen.Line(tip, model::FromLocalFrame({back, -kStairsHeadHalfWidth}, frame));
    pen.Line(tip, model::FromLocalFrame({back, kStairsHeadHalfWidth}, frame));
}

// On a printer the width is made odd, 4 becoming 5. Elsewhere it is 1, which is what lets
// DrawKaidanShape batch its lines.
int32_t StairsPenWidth(const platform::Canvas& target) {
    if (target.Kind() != platform::DeviceKind::Printer) return 1;
    return planview::ThinLinePixels(target) | 1;
}

}  // namespace

std::optional<platform::CanvasRegion> MakeKaidanClipRegion(planview::DrawContext& ctx,
                                                           std::span<const model::Point> polygon) {
    if (polygon.empty()) return std::nullopt;
    const StairsPen pen{ctx};
    platform::Canvas& dc = ctx.target;
    std::vector<model::Point> pixels;
    for (const model::Point& p : polygon) pixels.push_back(pen.Pixel(p));
    dc.BeginPath();
    dc.MoveToEx(pixels[0].x, pixels[0].y);
    dc.PolylineTo(std::span(pixels).subspan(1));
    dc.CloseFigure();
    dc.EndPath();
    return dc.PathToRegion();
}

void DrawKaidanShape(planview::DrawContext& ctx, const KaidanDrawEnv& env, const KaidanShape& shape,
                     std::vector<int16_t>& steps, platform::Color colour) {
    int32_t width = shape.width;
    KaidanSides sides;
    if (!GetKaidanSides(shape.line, width, {env.plan, env.floor, ctx.KabeWidth}, sides)) return;
    const KaidanCut cut = GetKaidanCutPolygon(shape.line, sides, shape.cutLength, shape.cutAngle);
    // One value per turn and run: 3 vertices need 5, in the order turn, run, turn, run, turn. A
    // short vector is filled up with -1, automatic; a longer one keeps its tail.
    const size_t needed = static_cast<size_t>(2 * (sides.s - 1) + 1);
    if (steps.size() < needed) steps.resize(needed, -1);

    platform::Canvas& dc = ctx.target;
    platform::CanvasState kept(dc);
    model::PushedPen pushed(ctx.pens, dc, platform::PS_SOLID, static_cast<int32_t>(colour),
                            StairsPenWidth(dc));
    // A one-pixel pen's lines go to the canvas together: the same pixels for one call.
    std::vector<model::Point> lines;
    const StairsPen pen{ctx, StairsPenWidth(dc) == 1 ? &lines : nullptr};

    KaidanCut placed = cut;
    bool clipped = false;
    if (cut.polygon.empty()) {
        // Without a cut the arrow goes to the last vertex: with 3 vertices that is vertex 2 on
        // segment 1.
        placed.cutPoint = DistinctVertex(shape.line, sides, sides.s - 1);
        placed.segment = static_cast<int16_t>(sides.s - 2);
    } else {
        std::vector<model::Point> pixels;
        for (const model::Point& p : cut.polygon) pixels.push_back(pen.Pixel(p));
        dc.BeginPath();
        dc.MoveToEx(pixels[0].x, pixels[0].y);
        dc.PolylineTo(std::span(pixels).subspan(1));
        dc.CloseFigure();
        dc.EndPath();
        // Stroked before the clip is set, so that the clip does not trim the outline. As in GDI
        // this uses up the path, so MakeKaidanClipRegion builds it anew.
        dc.StrokePath();
        if (const auto region = MakeKaidanClipRegion(ctx, cut.polygon)) {
            dc.SelectClipRgn(&*region);
            clipped = true;
        }
    }

    for (int i = 1; i < sides.s; ++i) {
        const model::Point r0 = sides.right[size_t(i - 1)], r1 = sides.right[size_t(i)];
        const model::Point l0 = sides.left[size_t(i - 1)], l1 = sides.left[size_t(i)];
        // With a clip the stroked polygon already shows the sides up to the cut.
        if (!clipped) {
            pen.Line(r0, r1);
            pen.Line(l0, l1);
        }
        const model::Point a = DistinctVertex(shape.line, sides, i - 1);
        const model::Point b = DistinctVertex(shape.line, sides, i);
        const model::DirectionAndLength u = model::UnitVectorAndLength(a, b);
        SegmentCorners c;
        c.frame = {a, u.dx, u.dy};
        c.length = u.length;
        c.r0 = model::ToLocalFrame(r0, c.frame);
        c.r1 = model::ToLocalFrame(r1, c.frame);
        c.l0 = model::ToLocalFrame(l0, c.frame);
        c.l1 = model::ToLocalFrame(l1, c.frame);
        // Corners level along x mean a square end; only a mitred corner is a turn.
        if (c.r0.x != c.l0.x) DrawStartTurn(pen, c, steps[size_t(2 * (i - 1))]);
        if (c.r1.x != c.l1.x) DrawEndTurn(pen, c, r1, l1, steps[size_t(2 * i)]);
        DrawRun(pen, c, steps[size_t(2 * i - 1)], ctx.KabeWidth);
    }
    if (!env.EnvNoKaidanArrow) DrawArrow(pen, shape.line, sides, placed, placed.cutPoint, ctx.KabeWidth);
    // Must come before the clip is dropped and the pen is popped, or the waiting lines would be
    // drawn without them.
    pen.Flush();
    if (clipped) dc.SelectClipRgn(nullptr);
}

void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                       platform::Color colour, bool noArrow) {
    if (!plan.elements.Holds(element)) return;
    const model::PlanElement& el = model::ElementAt(plan, element);
    if (!plan.records.KaidanRecords.Holds(el.KindIndex)) return;
    const model::KaidanRecord& record = plan.records.KaidanRecords[el.KindIndex];
    const auto& table = plan.stairsSteps.KaidanStepRecords;
    model::KaidanStepRecord steps;
    // A copy, so counts worked out while drawing do not reach the plan. An element beyond the
    // table keeps the default record, and values it lacks become automatic in DrawKaidanShape.
    if (el.KindIndex.slot() < table.size()) steps = table[el.KindIndex.slot()];
    const KaidanShape shape{model::ElementVertices(el), record.Width, steps.CutLength, steps.CutAngle};
    DrawKaidanShape(ctx, {plan, model::LayerToKai(el.Layer), noArrow}, shape, steps.StepPairs, colour);
}

}  // namespace stairs

/*
 * Runs the mouse input of a dimension as a small state machine on Step: 0 takes the first point, 1
 * drags a band to the second, 2 drags the dimension line and a left click places it. Points
 * carries the state between the events: MouseMove updates it and replaces the preview, MouseDown
 * changes the step, and Place turns the three points into an element with its record.
 */
#include "elements/annotations/sunpou_operation.h"

#include <string>

#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/selection.h"
#include "editor/selection/snapping.h"
#include "elements/annotations/sunpou_draw.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/last_input.h"
#include "model/records/sunpou_records.h"
#include "platform/numbers.h"

namespace annotations {
namespace {

constexpr uint32_t kSunpouEveryStep = 0xFFFFFFFFu;
constexpr platform::Color kSunpouBandBlack = 0;

}  // namespace

model::Point SunpouOffsetPoint(model::Point p0, model::Point p1, model::Point pointer) {
    const model::DirectionAndLength u = model::UnitVectorAndLength(p0, p1);
    const float ux = static_cast<float>(u.dx), uy = static_cast<float>(u.dy);
    const float h = static_cast<float>(u.length) / 2;
    // The signed distance of the pointer from the line p0-p1; its position along the line drops
    // out. For p0 = (0, 0), p1 = (1000, 0) and pointer (200, -800), m is -800 and the result is
    // (500, -800). DrawSunpouLine centres the value on this point, so it sits in the middle of the
    // line.
    const float m = ux * static_cast<float>(pointer.y - p0.y) - static_cast<float>(pointer.x - p0.x) * uy;
    return {platform::Round32(p0.x + h * ux - uy * m), platform::Round32(p0.y + h * uy + m * ux)};
}

void OpSunpouClass::InitCommand(std::optional<int16_t> mode) {
    Step = mode.value_or(0);
}

model::Point OpSunpouClass::Snapped(const editor::PointerEvent& event) {
    // Starts from the raw position, which stands for any coordinate that ConvOnGrid does not
    // write.
    float x = event.x;
    float y = event.y;
    editor::ConvOnGrid(e_, event.x, event.y, x, y);
    return {platform::Round32(x), platform::Round32(y)};
}

// The band P0-P1 is inverted on the picture: drawn again it is gone.
void OpSunpouClass::ShowBand() {
    const model::Point p = Points[0], q = Points[1];
    // The points are captured by value because the drawing is kept and replayed later, when Points
    // may have moved on.
    editor::ShowPreview(e_, kSunpouEveryStep, [p, q](planview::DrawContext& ctx) {
        platform::Canvas& c = ctx.target;
        // The mode is set back to CopyPen afterwards so that whatever is drawn next on this target
        // is not inverted.
        c.SetDrawMode(platform::RasterOp::NotXorPen);
        c.Line(p.x, p.y, q.x, q.y, kSunpouBandBlack);
        c.SetDrawMode(platform::RasterOp::CopyPen);
    });
    e_.view.Refresh();
}

void OpSunpouClass::ShowDimension() {
    const model::Point p = Points[0], q = Points[1], r = Points[2];
    editor::ShowPreview(e_, kSunpouEveryStep, [p, q, r](planview::DrawContext& ctx) {
        ctx.target.SetDrawMode(platform::RasterOp::NotXorPen);
        // The empty text makes the preview show the measured length, and the default style has
        // mark type 0, so it shows no end marks.
        DrawSunpouLine(ctx, p, q, r, "", {});
        ctx.target.SetDrawMode(platform::RasterOp::CopyPen);
    });
    e_.view.Refresh();
}

void OpSunpouClass::MouseMove(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    switch (Step) {
        case 0:
            editor::MovePointMark(e_, s.x, s.y, true);
            return;
        case 1:
            Points[1] = s;
            ShowBand();
            return;
        case 2:
            // A move that snaps to the same point would give the same figure, so the redraw is
            // saved.
            if (s == LastPointer) return;
            LastPointer = s;
            Points[2] = SunpouOffsetPoint(Points[0], Points[1], s);
            ShowDimension();
            return;
        default:
            return;
    }
}

void OpSunpouClass::MouseDown(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    switch (Step) {
        case 0:
            if (event.button != editor::MouseButton::Left) return;
            Points[0] = Points[1] = s;
            editor::MovePointMark(e_, s.x, s.y, false);
            ShowBand();
            Step = 1;
            return;
        case 1:
            if (event.button == editor::MouseButton::Left) {
                editor::HidePreview(e_);
                // The second point is the one MouseMove stored last; the click's own position is
                // not used. The offset starts on the line and is pulled out by the next move.
                Points[2] = Points[1];
                Step = 2;
            } else if (event.button == editor::MouseButton::Right) {
                editor::HidePreview(e_);
                Step = 0;
            }
            return;
        case 2:
            editor::HidePreview(e_);
            // Two equal points have no direction to draw along, so a left click then steps back to
            // choosing the second point, as any other button does.
            if (event.button == editor::MouseButton::Left && model::Distance(Points[0], Points[1]) > 0) {
                Place();
                return;
            }
            ShowBand();
            Step = 1;
            return;
        default:
            return;
    }
}

void OpSunpouClass::Place() {
    // Reset first, so the tool waits for a new first point even when no element can be made.
    Step = 0;
    const model::ElementIndex d = model::NewElement(e_.plan, editor::GetRoomType(e_));
    // A full pool ends the placing without a word.
    if (d == model::kNoElement) return;
    model::PlanElement& el = e_.plan.elements.At(d);
    // The fourth point is only filler; Count = 3 is what DrawSunpou relies on to find the offset
    // point.
    e_.plan.elements.WritePoints(d) = {Points[0], Points[1], Points[2], model::Point{}};
    el.Count = 3;
    el.Flags = model::KindCode(model::KindSunpou);
    el.SubType = 0;
    el.KindIndex = model::AllocSunpouRecord(e_.plan, d);
    model::SunpouRecord& r = e_.plan.records.SunpouRecords[el.KindIndex];
    // Cut to whole units, so 1414.2 becomes "1414". As a non-empty text it is shown as stored and
    // is not measured again when drawn.
    r.Text = std::to_string(static_cast<int64_t>(model::DistanceDouble(Points[0], Points[1])));
    r.TextSizeMode = 0;
    r.TextLevel = 0;
    // Comes after the element and its record are complete.
    e_.view.UndoPoint();
    model::RecordLastInput(e_.LastInput, d);
    DrawZumen(e_);
}

void OpSunpouClass::CancelCommand() {
    // Only these two steps can have a preview showing.
    if (Step == 1 || Step == 2) editor::HidePreview(e_);
    e_.view.PlanCanvas().SetFillStyle(platform::FillPattern::Transparent);
    e_.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
}

}  // namespace annotations

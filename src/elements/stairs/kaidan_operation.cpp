/*
 * Collects a walking line by clicks and turns it into a stairs element. Points before Current are
 * fixed and Points[Current] follows the pointer; a left click fixes it by copying it one place on,
 * a right click takes the last one back. Pointer moves pass through the grid and the direction
 * check before they change the line and redraw the band. Finishing removes the band, returns to
 * waiting for a first vertex and creates the element from the fixed points.
 */
#include "elements/stairs/kaidan_operation.h"

#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/selection.h"
#include "editor/selection/snapping.h"
#include "elements/stairs/kaidan_draw.h"
#include "elements/stairs/kaidan_width.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace stairs {
namespace {

constexpr platform::Color kStairsBandBlue = 0xFF0000;
constexpr uint32_t kStairsEveryStep = 0xFFFFFFFFu;
constexpr int32_t kStairsFinishReach = 10;     // a click this close to the last vertex finishes, mm
// The dot product of unit directions is the cosine of the turn, so turns up to about 101.5 degrees
// pass: a right angle gives 0 and is accepted, 120 degrees gives -0.5 and is refused.
constexpr double kStairsTurnBackLimit = -0.2;  // u1·u2 below this turns back too far

}  // namespace

void OpKaidanClass::InitCommand(std::optional<int16_t>) {
    State = 0;
    Points.assign(11, model::Point{});
    Current = 0;
}

void OpKaidanClass::CancelCommand() {
    if (palette_.hide) palette_.hide();
}

model::Point OpKaidanClass::Snapped(const editor::PointerEvent& event) {
    float x = event.x;
    float y = event.y;
    editor::ConvOnGrid(e_, event.x, event.y, x, y);
    return {platform::Round32(x), platform::Round32(y)};
}

// Width is taken over even when the text is refused. Clicks ask for the beep but moves do not,
// since otherwise a bad text would beep on each pointer move.
void OpKaidanClass::ReadWidth(bool beepOnRefusal) {
    const KaidanWidth read =
        ReadKaidanWidth(palette_.widthText ? palette_.widthText() : std::string(), e_.plan.grid.GridModule);
    if (read.refused && beepOnRefusal) e_.view.Beep();
    Width = read.width;
}

// Compares the last fixed segment with the one from the last fixed vertex to p. Before two
// vertices are fixed there is no such segment, and any direction is allowed.
bool OpKaidanClass::CheckKaidanDirection(model::Point p) const {
    if (Current < 2) return true;
    const model::DirectionAndLength u1 =
        model::UnitVectorAndLength(Points[size_t(Current - 2)], Points[size_t(Current - 1)]);
    const model::DirectionAndLength u2 = model::UnitVectorAndLength(Points[size_t(Current - 1)], p);
    return u1.dx * u2.dx + u1.dy * u2.dy >= kStairsTurnBackLimit;
}

// Requires two fixed vertices, so the click right after the first one cannot finish the line.
bool OpKaidanClass::AtLastVertex() const {
    return Current > 1 &&
           model::Distance(Points[size_t(Current)], Points[size_t(Current - 1)]) <= kStairsFinishReach;
}

// The band is an XOR preview: drawn again it is gone, and every redraw puts it back.
void OpKaidanClass::Draw() {
    // The preview runs this drawing again later, when Points may have changed, so the line and
    // width are captured by value. The band point is included, hence Current + 1 points.
    std::vector<model::Point> line(Points.begin(), Points.begin() + Current + 1);
    const int16_t width = Width;
    const model::Plan& plan = e_.plan;
    const model::FloorIndex floor = e_.CurKai;
    editor::ShowPreview(e_, kStairsEveryStep, [line, width, &plan, floor](planview::DrawContext& ctx) {
        // Drawing replaces automatic values with the counts it drew, so a new array is made for
        // each drawing; a kept one would freeze the counts while the line grows.
        std::vector<int16_t> steps(2 * line.size() + 1, -1);
        steps.back() = 0;
        ctx.target.SetDrawMode(platform::RasterOp::NotXorPen);
        DrawKaidanShape(ctx, {plan, floor, false}, {line, width, 0, 0.0f}, steps, kStairsBandBlue);
        ctx.target.SetDrawMode(platform::RasterOp::CopyPen);
    });
    e_.view.Refresh();
}

// The state returns to 0 even if NewKaidan refuses the line. Current is left alone because the
// next first click sets it.
void OpKaidanClass::Finish(model::Point mark) {
    editor::HidePreview(e_);
    State = 0;
    NewKaidan();
    editor::MovePointMark(e_, mark.x, mark.y, true);
}

// Repeated vertices are dropped, so that the dialog's parts and the drawn step values agree.
void OpKaidanClass::NewKaidan() {
    std::vector<model::Point> line;
    // The band point at Current is left out. Three clicks on one spot reach this with Current = 2
    // and two equal points; one remains, and the line is refused with a beep.
    for (int16_t k = 0; k < Current; ++k)
        if (line.empty() || line.back() != Points[size_t(k)]) line.push_back(Points[size_t(k)]);
    if (line.size() < 2) {
        e_.view.Beep();
        return;
    }
    const model::ElementIndex s = model::NewElement(e_.plan, editor::GetRoomType(e_));
    if (s == model::kNoElement) {
        e_.view.Beep();
        return;
    }
    model::PlanElement& el = e_.plan.elements.At(s);
    el.Flags = model::KindCode(model::KindKaidan);
    // The count has to be read before the line is moved into the element.
    el.Count = static_cast<int16_t>(line.size());
    e_.plan.elements.WritePoints(s) = std::move(line);
    el.KindIndex = model::NewKaidanRecord(e_.plan, s);
    e_.plan.records.KaidanRecords[el.KindIndex].Width = Width;
    // The undo point follows once the element and its record are complete; the refusals above
    // return without setting one.
    e_.view.UndoPoint();
    editor::DrawZumen(e_);
}

void OpKaidanClass::MouseDown(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    if (State == 0) {
        if (event.button != editor::MouseButton::Left) return;
        Points[0] = Points[1] = s;
        Current = 1;
        ReadWidth(true);
        Draw();
        State = 1;
        return;
    }
    if (event.button == editor::MouseButton::Left) {
        // After a click the band point equals the vertex just fixed, so a second click without a
        // move finishes here. State is then 0, and a DoubleClick that follows does nothing.
        if (AtLastVertex()) {
            Finish(s);
            return;
        }
        // Makes room for the write at Current + 1: with 11 points this first happens at Current =
        // 9 and gives 20.
        if (size_t(Current) + 1 >= Points.size() - 1) Points.resize(size_t(Current) + 11);
        // The last position accepted by MouseMove is fixed, not the click's own, which has not
        // passed the direction check.
        Points[size_t(Current + 1)] = Points[size_t(Current)];
        ++Current;
        Draw();
        return;
    }
    if (event.button != editor::MouseButton::Right) return;
    // With one fixed vertex left nothing is drawn afterwards, so the band has to be removed here.
    // Otherwise the last fixed vertex becomes the band point again and follows the next move.
    editor::HidePreview(e_);
    if (Current == 1) {
        Current = 0;
        State = 0;
        return;
    }
    --Current;
    Draw();
}

void OpKaidanClass::MouseMove(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    if (State == 0) {
        editor::MovePointMark(e_, s.x, s.y, true);
        return;
    }
    // A refused direction leaves the band and the mark at the last accepted position.
    if (s == Points[size_t(Current)] || !CheckKaidanDirection(s)) return;
    editor::MovePointMark(e_, s.x, s.y, true);
    Points[size_t(Current)] = s;
    ReadWidth(false);
    Draw();
}

void OpKaidanClass::DoubleClick() {
    if (State == 1 && AtLastVertex()) Finish(Points[size_t(Current)]);
}

}  // namespace stairs

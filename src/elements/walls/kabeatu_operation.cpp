/*
 * Runs the two-click input of a wall-thickness mark. Step is the state: 0 waits for the first
 * point, 1 has a band following the pointer. The first left click fixes the start and the
 * thickness; the next press asks for confirmation, and only a Yes goes on to store the mark.
 * Points and Thickness carry the input from one event to the next.
 */
#include "elements/walls/kabeatu_operation.h"

#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/snapping.h"
#include "elements/walls/kabeatu_draw.h"
#include "model/floor_levels.h"
#include "model/last_input.h"
#include "platform/numbers.h"

namespace walls {
namespace {

constexpr platform::Color kMarkWhite = 0xFFFFFF;
constexpr int16_t kMarkStep = 120;
constexpr uint32_t kEveryStep = 0xFFFFFFFFu;

}  // namespace

bool AskKabeatuChange(platform::Prompt& prompt) {
    return prompt.Message(
               "壁厚を変更すると既に配置されている備品が\r\n正しく表示されない場合があります。\r\n壁厚を変更"
               "しますか？",
               platform::PromptIcon::Warning, platform::PromptButtons::YesNo) == platform::PromptAnswer::Yes;
}

OpKabeatuClass::~OpKabeatuClass() {
    if (palette_.unload) palette_.unload();
}

void OpKabeatuClass::InitCommand(std::optional<int16_t>) {
    if (palette_.dock) palette_.dock();
    Step = 0;
}

model::Point OpKabeatuClass::Snapped(const editor::PointerEvent& event) {
    float x = event.x;
    float y = event.y;
    editor::ConvOnGrid(e_, event.x, event.y, x, y);
    return {platform::Round32(x), platform::Round32(y)};
}

// The band is an XOR preview: drawn again it is gone, and every redraw puts it back.
void OpKabeatuClass::DrawKabeatuRubber() {
    const model::Point p = Points[0];
    const model::Point q = Points[1];
    const int16_t t = Thickness;
    const int16_t mode = run_.KabeatuDispMode;
    // The values are captured by copy, so a later redraw shows the band as it was when requested,
    // whatever Points and Thickness hold by then. CopyPen is set again so that XOR does not carry
    // over to what is drawn next.
    editor::ShowPreview(e_, kEveryStep, [p, q, t, mode](planview::DrawContext& ctx) {
        ctx.target.SetDrawMode(platform::RasterOp::XorPen);
        DrawKabeatuLine(ctx, mode, p, q, t, kMarkWhite);
        ctx.target.SetDrawMode(platform::RasterOp::CopyPen);
    });
    e_.view.Refresh();
}

void OpKabeatuClass::MouseDown(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    if (Step == 0) {
        if (event.button != editor::MouseButton::Left) return;
        Points = {s, s};
        editor::MovePointMark(e_, s.x, s.y, false);
        // Read once at the first click, so a palette change during the band does not alter this
        // mark: widthMag 2 gives 240, no palette gives 0.
        Thickness = static_cast<int16_t>((palette_.widthMag ? palette_.widthMag() : 0) * kMarkStep);
        DrawKabeatuRubber();
        Step = 1;
        return;
    }
    // The question comes before the button is looked at, so a right click asks it too; anything
    // but Yes drops the input.
    if (!AskKabeatuChange(e_.app.prompt)) {
        Step = 0;
        editor::HidePreview(e_);
        DrawZumen(e_);
        return;
    }
    editor::HidePreview(e_);
    if (event.button == editor::MouseButton::Right) {
        Step = 0;
        return;
    }
    if (event.button != editor::MouseButton::Left) return;
    // A mark of no length is refused but the input goes on: Step stays 1 and the band hidden above
    // is shown again.
    if (Points[0] == Points[1]) {
        e_.view.Beep();
        DrawKabeatuRubber();
        return;
    }
    Step = 0;
    const model::ElementIndex w = model::NewElement(e_.plan, model::KaiToRoomLayer(e_.CurKai));
    if (w == model::kNoElement) return;
    model::PlanElement& el = e_.plan.elements.At(w);
    el.Count = 2;
    e_.plan.elements.WritePoints(w) = {Points[0], Points[1]};
    el.Flags = model::KindCode(model::KindKabeatu);
    el.SubType = Thickness;
    e_.view.UndoPoint();
    model::RecordLastInput(e_.LastInput, w);
    DrawZumen(e_);
}

void OpKabeatuClass::MouseMove(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    if (Step == 0) {
        editor::MovePointMark(e_, s.x, s.y, true);
        return;
    }
    if (Step == 1) {
        Points[1] = s;
        DrawKabeatuRubber();
    }
}

}  // namespace walls

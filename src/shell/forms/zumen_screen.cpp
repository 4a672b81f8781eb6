/*
 * Redraws the plan on the canvas area's screen and runs its zoom, snap-step buttons and grid
 * dialog. A redraw copies the current settings into the draw context, lets the editor draw with
 * the window's display switches, the registered passes and the undo state, and then queues a
 * paint. It needs Attach to have been called and the run to have an editor; otherwise it returns
 * at once. Zoom and draw level live in the canvas area's screen, not in this class.
 */
#include "shell/forms/zumen_screen.h"

#include <vector>

#include "editor/input/area_zoom.h"
#include "model/undo_ring.h"
#include "planview/view_zoom.h"
#include "shell/forms/grid_form.h"
#include "shell/plan_window.h"

namespace shell {
namespace {

// Copies the pointers alone; the buttons stay the form's. The row can go beyond these ten through
// the MakeSnapButton callback given to it.
std::vector<platform::RibbonButton*> Buttons(const ZumenForm& zumen) {
    return {zumen.SSRibbon3.begin(), zumen.SSRibbon3.end()};
}

// The redraw passes the subsystems registered; a pass nobody registered draws nothing.
planview::RedrawServices& Passes(EditorRun& run) {
    // Asked for at each redraw or fit instead of being kept.
    return run.plugins.RedrawServices(run.app);
}

}  // namespace

ZumenScreen::ZumenScreen(ZumenForm& zumen, EditorRun& run)
    : zumen_(zumen),
      run_(run),
      row_(Buttons(zumen), zumen.SSRibbon3Group, zumen.Label1,
           [&zumen](int16_t i) { return zumen.MakeSnapButton(i); }),
      textures_(run.plan.textures, run.app.programFolder, run.app.textFolder) {
    planview::DrawContext& ctx = Screen().ctx;
    // The lookup happens once, here, so a store must be lent before this object is built to be
    // used. Otherwise store_ keeps pointing at the own folder store.
    if (planview::TextureStore* lent = run.plugins.Lent<planview::TextureStore>()) store_ = lent;
    ctx.textures = store_;
    ctx.prompt = &run.app.prompt;
    // Nothing is drawn until the window is shown.
    Screen().gDrawLevel = -1;
}

// Both pointers are set together, which is why DrawZumen tests the window alone before it uses the
// controls.
void ZumenScreen::Attach(PlanWindow& window, editor::RedrawControls& controls) {
    window_ = &window;
    controls_ = &controls;
}

// The environment settings may change between redraws; the screen shows them as they stand.
void ZumenScreen::ApplyDisplaySettings() {
    // DrawZumen has tested window_ before calling this; the last assignment reads it without a
    // test.
    const model::EnvSettings& env = run_.app.env;
    planview::DrawContext& ctx = Screen().ctx;
    ctx.KabeWidth = run_.app.heimen.KabeWidth;
    ctx.TateguWidthModify = run_.app.heimen.TateguWidthModify;
    ctx.display.EnvDispYokaWhite = env.EnvDispYokaWhite;
    ctx.display.EnvDispTexture = env.EnvDispTexture;
    // This setting and the next are turned into switches: 0 is off and any other value, such as 1
    // or -1, is on.
    ctx.display.EnvDispYukamoyou = env.EnvDispYukamoyou != 0;
    ctx.display.EnvDispTatamimoyou = env.EnvDispTatamimoyou != 0;
    ctx.display.EnvTateguWhite = env.EnvTateguWhite;
    ctx.display.RoomNameBox = env.RoomNameBox;
    ctx.display.RoomNameBoxFrame = env.RoomNameBoxFrame;
    ctx.display.RoomNameBoxColor = env.RoomNameBoxColor;
    ctx.display.DispTateguKosyou = window_->gDispTateguKosyouFlag;
}

void ZumenScreen::DrawZumen() {
    if (!window_ || !run_.editor) return;
    // The settings must be in the context before the redraw starts, since the drawing works from
    // that context.
    ApplyDisplaySettings();
    editor::ScreenRedraw redraw{Screen(),
                                {window_->ShitaeDispFlag, window_->gDispSunpouFlag, run_.app.debugMode},
                                Passes(run_),
                                *controls_,
                                editor::DefaultRedrawRenewals()};
    editor::RedrawPlanScreen(*run_.editor, redraw, {model::CanUndo(run_.undo), model::CanRedo(run_.undo)});
    // The paint is only queued here, so the new picture appears when events are next handled.
    zumen_.mainCanvas->update();
}

void ZumenScreen::SetZoom(double zoom) {
    // Both axes get the same value, so the plan is not distorted. A larger value shows more of it:
    // 800 pixels cover 8000 mm at 10 and 4000 mm at 5.
    Screen().ctx.ZoomX = zoom;
    Screen().ctx.ZoomY = zoom;
}

void ZumenScreen::CmdDispFit() {
    // The fit request is made from the editor's state, so this needs an editor where the two zoom
    // steps below do not.
    if (!run_.editor) return;
    planview::CmdDispFit(Screen(), run_.plan, editor::FitRequestOf(*run_.editor), Passes(run_));
}

void ZumenScreen::CmdZoomIn() {
    planview::CmdZoomIn(Screen());
}

void ZumenScreen::CmdZoomOut() {
    planview::CmdZoomOut(Screen());
}

// The corners, the band and the pointer are the editor's; the zoom itself comes back through its view.
void ZumenScreen::BeginAreaZoom() {
    if (run_.editor) editor::BeginAreaZoom(*run_.editor);
}

void ZumenScreen::TermAreaZoom() {
    if (run_.editor) editor::TermAreaZoom(*run_.editor);
}

// A dialog still open when the window goes is dropped without a write-back: the plan goes too.
ZumenScreen::~ZumenScreen() {
    // The pointer is a QPointer, which turns null when the dialog is destroyed elsewhere, so
    // nothing is deleted twice.
    delete gridForm_;
}

void ZumenScreen::Label1_Click() {
    // The dialog takes the window by reference, so there is none to open before Attach.
    if (window_ == nullptr || (gridForm_ && gridForm_->isVisible())) return;
    gridForm_ = new GridForm(*window_, &zumen_);
    // show() does not block, so the plan window goes on working beside the open dialog.
    gridForm_->show();
}

GridForm* ZumenScreen::GridDialog() const {
    return gridForm_;
}

void ZumenScreen::CloseGridDialog() {
    // With no dialog left there is nothing to write back, and the call does nothing.
    if (gridForm_) gridForm_->CloseAndWriteBack();
}

void ZumenScreen::InitGridButton() {
    planview::InitGridButton(run_.plan.grid, row_);
}

void ZumenScreen::SelectSnapButton(int16_t n) {
    planview::SelectSnapButton(row_, n);
}

void ZumenScreen::NextSnapButton() {
    planview::NextSnapButton(row_);
}

}  // namespace shell

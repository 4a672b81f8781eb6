/*
 * Writes single settings into the current fitting of the run and renews the moving preview where
 * one is on show. Type and flag changes first drop a waiting corner part, so that its kept record
 * cannot be paired with other settings. Changing the input mode also resets the step and the
 * rubber band.
 */
#include "elements/fittings/tategu_settings.h"

#include "elements/fittings/corner_half.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_side.h"
#include "model/geometry/geometry_boxes.h"
#include "model/records/tategu_code.h"

namespace fittings {
namespace {

using enum editor::EditorState;

bool WaitsForSide(const editor::Editor& e) {
    return e.CurState == StateTateguInput && e.CurStep == 1;
}

bool ShowsMovingPreview(const editor::Editor& e) {
    const bool modifying = (e.CurState == StateSelect || e.CurState == StateTateguSelect) &&
                           e.CurStep == editor::StepTateguModify;
    return WaitsForSide(e) || modifying;
}

// The preview of the fitting shown again with the settings just changed.
void RenewMovingPreview(editor::Editor& e) {
    if (!ShowsMovingPreview(e)) return;
    ShowTateguSidePreview(e);
    e.view.Refresh();
}

}  // namespace

void SetCurTateguMaisu(editor::Editor& e, int16_t n) {
    RunOf(e).CurTategu.Maisu = n;
    RenewMovingPreview(e);
}

void SetCurTateguWidth(editor::Editor& e, int16_t n) {
    if (WaitsForSide(e)) {
        // This turns a width back into the distance between the points: with a KabeWidth of 120,
        // width 780 gives length 900, or 780 when TateguWidthModify is not 0.
        const int32_t length = e.app.heimen.TateguWidthModify != 0 ? n : int32_t{n} + e.app.heimen.KabeWidth;
        model::SetSegmentLength(e.FirstPoint, e.SecondPoint, length);
        RunOf(e).CurTategu.Width = n;
        ShowTateguSidePreview(e);
        e.view.Refresh();
    }
    RunOf(e).CurTategu.Width = n;
}

void SetCurTateguType(editor::Editor& e, int16_t n) {
    DropCornerHalf(e);
    RunOf(e).CurTategu.Type = n;
    RenewMovingPreview(e);
}

void SetCurTateguTukuri(editor::Editor& e, std::string_view material) {
    RunOf(e).CurTategu.Kinzoku = material == "kinzoku" ? 1 : 0;
}

void SetCurTateguFlag(editor::Editor& e, int16_t mask, int16_t bits) {
    DropCornerHalf(e);
    // Flags 6 with mask 2 and bits 0 become 4. The bits are not masked themselves, so they must
    // lie within mask.
    RunOf(e).CurTategu.Flags = static_cast<int16_t>((RunOf(e).CurTategu.Flags & ~mask) | bits);
    RenewMovingPreview(e);
}

void SetTateguInputMode(editor::Editor& e, int16_t mode) {
    // At step 1 the points are already fixed, and a change of step would lose them.
    if (e.CurState != StateTateguInput || e.CurStep == 1) return;
    // A waiting part survives for the corner type, so its second part can be entered in the other
    // mode.
    if (RunOf(e).CurTategu.Type != model::kTateguCornerDemado) DropCornerHalf(e);
    RunOf(e).TateguInputMode = mode;
    if (mode == 0) e.CurStep = 0;
    if (mode == 1) {
        e.CurStep = 2;
        e.view.PlanCanvas().SetDrawWidth(1);
    }
    e.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
    planview::OverlayItems& overlay = e.view.Overlay();
    planview::OverlayLine& band = overlay.LineShape[0];
    band.DrawMode = platform::RasterOp::XorPen;
    band.BorderColor = platform::Rgb(255, 255, 0);
    band.BorderStyle = platform::LineStyle::Solid;
    band.BorderWidth = 4;
    band.Visible = false;
    overlay.rectShape.Visible = false;
}

int16_t GetTateguInputMode(const editor::Editor& e) {
    return RunOf(e).TateguInputMode;
}

}  // namespace fittings

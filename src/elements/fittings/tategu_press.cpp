// The presses of fitting input: the position on an edge (mode 0) or two width points (mode 1), then
// the opening side, which makes the fitting. A corner bay window is made of two parts: the first
// waits, drawn green, and the second part's side press makes both as a ring sharing one sheet.
#include "elements/fittings/tategu_press.h"

#include <array>
#include <optional>

#include "editor/canvas_arms.h"
#include "editor/editor_log.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/services/catalogue_lookups.h"
#include "elements/fittings/corner_half.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_maker.h"
#include "elements/fittings/tategu_palette.h"
#include "elements/fittings/tategu_side.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/records/tategu_code.h"
#include "model/sheet_row_store.h"
#include "platform/log.h"

namespace fittings {
namespace {

using enum editor::EditorState;
using editor::DrawZumen;
using editor::HidePreview;
using editor::kRubberYellow;
using editor::MouseButton;
using editor::PointerEvent;
using editor::PressArm;
using editor::SetLineShape;
using editor::ShowPointMark;

// Widths are worked out in int32_t and held against this limit before they are narrowed, because
// the record and the catalogue lookup take an int16_t.
constexpr int32_t kLargestWidth = 32767;

void HideWidthLine(editor::Editor& e) {
    planview::OverlayItems& overlay = e.view.Overlay();
    overlay.LineShape[0].Visible = false;
    overlay.SizeLabel[0].Visible = false;
}

// Both input modes meet here at step 1. The side starts again from 0, and CurStep must be set
// before the preview is shown, since ShowTateguSidePreview files the preview under the bit of the
// current step.
void StartSideStep(editor::Editor& e) {
    e.view.Overlay().LineShape[0].Visible = false;
    e.view.Overlay().rectShape.Visible = false;
    e.view.PlanCanvas().SetDrawWidth(1);
    RunOf(e).TateguSide = 0;
    e.CurStep = 1;
    ShowTateguSidePreview(e);
    e.view.Refresh();
}

// The first part of a corner bay window comes back as the fitting being entered.
void TakeBackCornerHalf(editor::Editor& e) {
    // Record, points and side belong together and are all put back before the flag is cleared.
    // Whatever was being entered is overwritten, so MakeCornerPair makes the second part before it
    // calls this.
    RunOf(e).CurTategu = RunOf(e).CornerHalf.record;
    e.FirstPoint = RunOf(e).CornerHalf.p1;
    e.SecondPoint = RunOf(e).CornerHalf.p2;
    RunOf(e).TateguSide = RunOf(e).CornerHalf.side;
    RunOf(e).CornerHalfPending = false;
}

// Step 0 of mode 0. A visible width line stands for an edge found under the pointer, so a left
// press without one starts nothing. A right press gives up a waiting corner part, and the line is
// hidden at the end on every path.
void PressOnEdge(editor::Editor& e, const PointerEvent& event) {
    if (event.button == MouseButton::Left && e.view.Overlay().LineShape[0].Visible) {
        StartSideStep(e);
        TateguPaletteOf(e.windows).LockSize(true);
    } else if (event.button == MouseButton::Right && RunOf(e).CornerHalfPending) {
        TakeBackCornerHalf(e);
        e.CurStep = 0;
        HidePreview(e);
        DrawZumen(e);
    }
    HideWidthLine(e);
}

// Step 2 of mode 1. Here the visible rectShape is the condition for a left press, which starts a
// line of no length at FirstPoint and goes on to step 3.
void PressFirstWidthPoint(editor::Editor& e, const PointerEvent& event) {
    if (event.button == MouseButton::Left && e.view.Overlay().rectShape.Visible) {
        SetLineShape(e, 0, e.FirstPoint, e.FirstPoint);
        planview::OverlayLine& line = e.view.Overlay().LineShape[0];
        line.DrawMode = platform::RasterOp::XorPen;
        line.BorderColor = kRubberYellow;
        // No width until the pointer has been on the edge.
        e.SecondPoint = e.FirstPoint;
        e.CurStep = 3;
        return;
    }
    // With a first corner part waiting, a right press returns to that part's side step with its
    // kept points and side, so that its side can be chosen again.
    if (event.button != MouseButton::Right || !RunOf(e).CornerHalfPending) return;
    TakeBackCornerHalf(e);
    e.CurStep = 1;
    planview::OverlayItems& overlay = e.view.Overlay();
    overlay.LineShape[0].Visible = false;
    overlay.rectShape.Visible = false;
    overlay.SizeLabel[0].Visible = false;
    ShowTateguSidePreview(e);
    DrawZumen(e);
}

// The width a width line of the length gives; none when no fitting can hold it.
std::optional<int16_t> TateguWidthFromLength(const editor::Editor& e, int32_t length) {
    int32_t width = length;
    // With a KabeWidth of 120 and a KabeHalfWidth of 60, a length of 900 gives a corner part 840
    // whatever TateguWidthModify says. Another type gets 780 when TateguWidthModify is 0, and the
    // full 900 otherwise.
    if (RunOf(e).CurTategu.Type == model::kTateguCornerDemado)
        width = length - e.app.heimen.KabeHalfWidth;
    else if (e.app.heimen.TateguWidthModify == 0)
        width = length - e.app.heimen.KabeWidth;
    // A line shorter than the wall allowance ends up here: length 100 less 120 is -20, which gives
    // no width. The check must stay ahead of the cast, which would change a larger value.
    if (width <= 0 || width > kLargestWidth) return std::nullopt;
    return static_cast<int16_t>(width);
}

// Step 3 of mode 1. A left press that gives no width leaves the step and the line as they are, so
// the user can go on moving the second point. A right press goes back to step 2.
void PressSecondWidthPoint(editor::Editor& e, const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        const int32_t length = model::Distance(e.FirstPoint, e.SecondPoint);
        // A line giving no width a fitting can hold is passed over like one of no length.
        const std::optional<int16_t> width = length == 0 ? std::nullopt : TateguWidthFromLength(e, length);
        if (!width) return;
        e.view.Overlay().SizeLabel[0].Visible = false;
        StartSideStep(e);
        // The preview made by StartSideStep takes the two points and not the width, so the width
        // may be stored after it.
        RunOf(e).CurTategu.Width = *width;
        return;
    }
    if (event.button != MouseButton::Right) return;
    HideWidthLine(e);
    ShowPointMark(e, e.SecondPoint);
    e.CurStep = 2;
}

// The element must be a fitting, as its KindIndex is used directly as an index into TateguRecords.
model::TateguRecord& RecordOf(editor::Editor& e, model::ElementIndex element) {
    return e.plan.records.TateguRecords[model::ElementAt(e.plan, element).KindIndex];
}

// Rows of a fitting's own sheet; a fresh fitting owns none.
void DropOwnSheetRows(editor::Editor& e, model::ElementIndex element) {
    if (RecordOf(e, element).HasSheet == 0) return;
    // A refusal is only logged; the pair is still joined and given its shared sheet.
    if (platform::Status s = model::DeleteTateguSheetRows(e.rows, element.value()); !s.ok())
        platform::LogRefusal(editor::LogCategory(), "corner bay window: a part's estimation rows", s.error());
}

// Both parts from the second part's settings and points and the first part's kept ones.
void MakeCornerPair(editor::Editor& e) {
    // Making h uses the settings and points now current, which are the second part's. Only then
    // does TakeBackCornerHalf replace them with the first part's for d. When h cannot be made, the
    // waiting first part is given up with it.
    RunOf(e).CornerHalfPending = false;
    const model::ElementIndex h = MakeTategu(e);
    if (h != model::kNoElement) {
        TakeBackCornerHalf(e);
        const model::ElementIndex d = MakeTategu(e);
        if (d != model::kNoElement) {
            // The two elements point at each other, so a walk along GroupNext from either one
            // comes back to it. h is the parent and PairPart 1, d is PairPart 0.
            model::ElementAt(e.plan, h).GroupNext = d;
            model::ElementAt(e.plan, d).GroupNext = h;
            model::ElementAt(e.plan, d).GroupParent = h;
            RecordOf(e, d).PairPart = 0;
            RecordOf(e, h).PairPart = 1;
            DropOwnSheetRows(e, d);
            DropOwnSheetRows(e, h);
            // The shared sheet is held by h alone; d carries -1 so that the window is not tied to
            // two sheets.
            RecordOf(e, d).SheetID = -1;
            const model::TateguRecord& second = RecordOf(e, h);
            // The sum is taken in int32_t because two valid widths can pass the limit: 900 and 900
            // look up a sheet for 1800, while 20000 and 15000 make 35000 and get -1 without a
            // lookup.
            const int32_t sum = int32_t{RecordOf(e, d).Width} + second.Width;
            const int16_t sheet = sum > kLargestWidth ? int16_t{-1}
                                                      : e.services.catalogues->FindTateguSheetID(
                                                            model::GetTateguCode(second),
                                                            static_cast<int16_t>(sum), second.Height);
            RecordOf(e, h).SheetID = sheet;
        }
    }
    e.view.UndoPoint();
    DrawZumen(e);
}

// The palette options are taken first, since every branch below uses or keeps CurTategu. A first
// corner part is only stored and shown: no element is made and no undo point set until its second
// part is pressed.
void MakeFitting(editor::Editor& e) {
    TakePaletteOptions(e);
    if (RunOf(e).CurTategu.Type != model::kTateguCornerDemado) {
        const model::ElementIndex element = MakeTategu(e);
        if (element == model::kNoElement) return;
        e.view.UndoPoint();
        model::RecordLastInput(e.LastInput, element);
        DrawZumen(e);
    } else if (!RunOf(e).CornerHalfPending) {
        RunOf(e).CornerHalf = {e.FirstPoint, e.SecondPoint, RunOf(e).TateguSide, RunOf(e).CurTategu};
        RunOf(e).CornerHalfPending = true;
        ShowCornerHalf(e);
        e.view.Refresh();
    } else {
        MakeCornerPair(e);
    }
}

// Step 1 of both modes. CurStep goes to 0 first, which is the end state of mode 0; the mode 1
// branches then replace it with 3 after a right press or 2 after a left one.
void PressSide(editor::Editor& e, const PointerEvent& event) {
    e.view.Overlay().LineShape[0].Visible = false;
    e.CurStep = 0;
    HidePreview(e);
    e.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
    TateguPalette& palette = TateguPaletteOf(e.windows);
    if (event.button == MouseButton::Right) {
        e.view.Refresh();
        palette.LockSize(false);
        // Going back in mode 1 brings up the same two points again, so only the second one has to
        // be moved.
        if (RunOf(e).TateguInputMode == 1) {
            SetLineShape(e, 0, e.FirstPoint, e.SecondPoint);
            ShowPointMark(e, e.SecondPoint);
            e.CurStep = 3;
            palette.InputMode(1);
        }
    } else if (event.button == MouseButton::Left) {
        MakeFitting(e);
        if (RunOf(e).TateguInputMode == 1) {
            palette.InputMode(1);
            e.CurStep = 2;
        } else {
            // The size is released in mode 0 only, the mode whose edge press locked it.
            palette.LockSize(false);
        }
    }
    // MakeCornerPair may have put the first part's record into CurTategu, so the height is shown
    // after the press has been handled.
    palette.SetHight(RunOf(e).CurTategu.Height);
}

// Mode 0 runs through steps 0, 1 and back to 0; mode 1 through 2, 3, 1 and back to 2.
void PressTategu(editor::Editor& e, const PointerEvent& event) {
    switch (e.CurStep) {
        case 0:
            return PressOnEdge(e, event);
        case 1:
            return PressSide(e, event);
        case 2:
            return PressFirstWidthPoint(e, event);
        case 3:
            return PressSecondWidthPoint(e, event);
        default:
            return;
    }
}

constexpr std::array kTateguPresses{
    PressArm{StateTateguInput, PressTategu},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const editor::PressArm> TateguPresses() {
    return kTateguPresses;
}

}  // namespace fittings

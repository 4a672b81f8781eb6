// The presses of the auxiliary-line states: picking lines and the selection rectangle, a new line from
// two points, and parallel lines at the palette's distance, one per press. No press here takes an undo
// point: auxiliary lines are not part of the snapshots.
#include "elements/annotations/hojyo_press.h"

#include <array>
#include <optional>
#include <string_view>

#include "editor/canvas_arms.h"
#include "editor/command_keys.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/handle_marks.h"
#include "editor/selection/snapping.h"
#include "editor/view_scale.h"
#include "elements/annotations/hojyo_commands.h"
#include "elements/annotations/hojyo_handles.h"
#include "elements/annotations/hojyo_palette.h"
#include "model/geometry/geometry.h"
#include "model/grid_pitch.h"
#include "model/records/hojyo_line_ops.h"

namespace annotations {
namespace {

using enum editor::EditorState;

constexpr std::string_view kHojyoPopup = editor::keys::kMnuPopupHojyoEdit;

// The chain and the marks go together; otherwise handles would remain on lines no longer selected.
void ClearHojyoSelection(editor::Editor& e) {
    model::ClearHojyoSelect(e.plan.hojyo);
    editor::HideHandleMarks(e);
}

// Looks for a line under the rounded pointer at the current zoom. A hit changes the selection, a
// miss starts the selection rectangle with FirstPoint as its corner.
void PickHojyo(editor::Editor& e, const editor::PointerEvent& event) {
    model::HojyoTable& t = e.plan.hojyo;
    const bool ctrl = event.modifiers.ctrl;
    e.FirstPoint = editor::RoundedPoint(event.x, event.y);
    const model::HojyoLineIndex line =
        model::FindHojyoLineAt(t, e.FirstPoint, e.CurKai, editor::ViewZoomX(e));
    if (line != model::kNoHojyoLine) {
        const bool selected = model::IsHojyoSelected(t, line);
        // A plain press on an unselected line replaces the selection, and one on a selected line
        // leaves the whole group as it is. With Ctrl nothing is cleared first and the line is
        // passed to SelectHojyoLine in either case.
        if (!selected && !ctrl) ClearHojyoSelection(e);
        if (!selected || ctrl) {
            model::SelectHojyoLine(t, line);
            e.view.Overlay().GhostLineCount = 0;
            MakeHojyoHandleMark(e, line);
        }
    } else {
        if (!ctrl) {
            ClearHojyoSelection(e);
            e.view.Refresh();
        }
        editor::BeginSelectBand(e);
    }
    editor::DrawZumen(e);
}

// Outside the idle step the rectangle is open: a left press selects with it, a right press drops
// it and leaves the selection alone.
void PressHojyoSelect(editor::Editor& e, const editor::PointerEvent& event) {
    if (e.CurStep == editor::StepIdle) {
        if (event.button == editor::MouseButton::Left) return PickHojyo(e, event);
        if (event.button == editor::MouseButton::Right) e.view.ShowPopupMenu(kHojyoPopup);
        return;
    }
    if (event.button == editor::MouseButton::Left) {
        // Back to idle first, so the next press picks again.
        e.CurStep = editor::StepIdle;
        e.view.Overlay().rectShape.Visible = false;
        model::SelectHojyoInRect(e.plan.hojyo, e.FirstPoint, e.SecondPoint, e.CurKai);
        editor::DrawZumen(e);
    } else if (event.button == editor::MouseButton::Right) {
        e.CurStep = editor::StepIdle;
        e.FirstPoint = editor::RoundedPoint(event.x, event.y);
        e.view.Overlay().rectShape.Visible = false;
    }
}

// The first left press fixes the start and shows a preview of no length; the next press, whatever
// the button, ends the input, and only a left one adds a line.
void PressHojyoInput(editor::Editor& e, const editor::PointerEvent& event) {
    planview::OverlayItems& overlay = e.view.Overlay();
    if (e.CurStep == editor::StepIdle) {
        if (event.button != editor::MouseButton::Left) return;
        overlay.LineShape[0].Visible = false;
        // With Ctrl the start stays where the move echo put it, on the snapped point.
        if (!event.modifiers.ctrl)
            e.FirstPoint = {model::OnXGrid(e.plan.grid, event.x), model::OnYGrid(e.plan.grid, event.y)};
        // Equal points mean that a second press without a move between has length 0 and adds
        // nothing.
        e.SecondPoint = e.FirstPoint;
        const bool axis = HojyoPaletteOf(e.windows).GetLineType() == model::LineTypeTouri;
        editor::LoadLineShape(e, 0, 1, axis ? platform::LineStyle::DashDot : platform::LineStyle::Dot,
                              platform::RasterOp::XorPen, editor::kRubberYellow);
        planview::OverlayLine& line = overlay.LineShape[0];
        line.X1 = line.X2 = static_cast<float>(e.FirstPoint.x);
        line.Y1 = line.Y2 = static_cast<float>(e.FirstPoint.y);
        overlay.rectShape.Visible = false;
        line.Visible = true;
        e.CurStep = 1;
        return;
    }
    e.CurStep = editor::StepIdle;
    overlay.LineShape[0].Visible = false;
    overlay.SizeLabel[0].Visible = false;
    // The end is the SecondPoint left by the move echo, not the position of this press, so the
    // stored line is the one that was shown.
    if (event.button != editor::MouseButton::Left ||
        model::DistanceDouble(e.FirstPoint, e.SecondPoint) <= 0.001)
        return;
    AddHojyoLineOrSay(e, e.FirstPoint, e.SecondPoint, HojyoPaletteOf(e.windows).GetLineType());
    editor::DrawZumen(e);
}

// The first press picks the base line. Each later left press adds the previewed copy and makes it
// the new base, until a right press ends the run.
void PressHojyoOffset(editor::Editor& e, const editor::PointerEvent& event) {
    model::HojyoTable& t = e.plan.hojyo;
    planview::OverlayLine& preview = e.view.Overlay().LineShape[0];
    if (e.CurStep == editor::StepIdle) {
        if (event.button != editor::MouseButton::Left) return;
        e.FirstPoint = editor::RoundedPoint(event.x, event.y);
        // Only the picked line may be selected, since its type is read back through the selection.
        model::ClearHojyoSelect(t);
        const model::HojyoLineIndex line =
            model::FindHojyoLineAt(t, e.FirstPoint, e.CurKai, editor::ViewZoomX(e));
        if (line != model::kNoHojyoLine) {
            model::SelectHojyoLine(t, line);
            e.CurStep = 1;
            HojyoPaletteOf(e.windows).NextOffset();
        }
        editor::DrawZumen(e);
        return;
    }
    // A visible preview means that the move echo has put the copy's ends into FirstPoint and
    // SecondPoint; without it those points are no offset line.
    if (event.button == editor::MouseButton::Left && preview.Visible) {
        // The copy takes the type of its base, not the palette's choice.
        const int16_t type = model::GetSelHojyoType(t);
        if (const std::optional<model::HojyoLineIndex> added =
                AddHojyoLineOrSay(e, e.FirstPoint, e.SecondPoint, type)) {
            model::ClearHojyoSelect(t);
            model::SelectHojyoLine(t, *added);
        }
        HojyoPaletteOf(e.windows).NextOffset();
    } else if (event.button == editor::MouseButton::Right) {
        model::ClearHojyoSelect(t);
        e.CurStep = editor::StepIdle;
    }
    // Hidden until the pointer moves again, so a repeated press on the spot cannot add the same
    // copy twice.
    preview.Visible = false;
    editor::DrawZumen(e);
}

constexpr std::array kHojyoPresses{
    editor::PressArm{StateHojyoSelect, PressHojyoSelect},
    editor::PressArm{StateHojyoInput, PressHojyoInput},
    editor::PressArm{StateHojyoOffset, PressHojyoOffset},
};

}  // namespace

// The span views an array of static storage, so it stays valid after the return.
std::span<const editor::PressArm> HojyoPresses() {
    return kHojyoPresses;
}

}  // namespace annotations

/*
 * Moves the editor into and out of the auxiliary-line states, adds auxiliary lines to the plan and
 * finds snap points for the offset command. The select, input and offset commands share
 * EnterHojyoState, which switches snapping on, locks its toggle and shows the palette.
 * LeaveHojyoState undoes this unless the next state belongs to the same palette. CmdHojyoAuto is a
 * single action that enters none of these states.
 */
#include "elements/annotations/hojyo_commands.h"

#include <cmath>
#include <string_view>

#include "editor/command_keys.h"
#include "editor/commands/cancel_command.h"
#include "editor/commands/command_entry.h"
#include "editor/selection/snapping.h"
#include "editor/services/auxiliary_snapping.h"
#include "editor/state_table.h"
#include "editor/view_scale.h"
#include "elements/annotations/command_keys.h"
#include "elements/annotations/hojyo_palette.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/grid_pitch.h"
#include "model/records/hojyo_line_ops.h"
#include "platform/numbers.h"
#include "platform/prompt.h"

namespace annotations {
namespace {

using editor::EditorState;
using enum editor::EditorState;

constexpr int16_t kHojyoOffsetSnapTenths = 100;
// Below this size a line coefficient counts as zero, which keeps SnapForHojyoOffset from dividing
// by it.
constexpr double kHojyoFlatCoefficient = 0.000001;

// Inside the auxiliary-line states points always snap to the lines: the toggle is pressed and locked
// until the family is left.
void EnterHojyoState(editor::Editor& e, EditorState state, std::string_view resetKey, std::string_view tool) {
    editor::EnterState(e, {state, resetKey, editor::RedrawBackground::White});
    // The toggle and the service are set together because LeaveHojyoState later copies the
    // toggle's value back into the service.
    e.view.SetSnapToggleValue(true);
    e.services.hojyo->SetSnapOn(true);
    e.view.SetSnapToggleEnabled(false);
    HojyoPalette& palette = HojyoPaletteOf(e.windows);
    if (!palette.ToolPressed(tool)) palette.SetToolPressed(tool, true);
    e.windows.Dock(editor::SideWindow::HojyoForm);
    palette.Show();
    editor::DrawZumen(e);
}

}  // namespace

void CmdHojyoSelect(editor::Editor& e) {
    EnterHojyoState(e, StateHojyoSelect, "", keys::kSelectMode);
}

void CmdHojyoInput2(editor::Editor& e) {
    EnterHojyoState(e, StateHojyoInput, editor::keys::kHojyosen, keys::kPoint2Mode);
}

void CmdHojyoOffset(editor::Editor& e) {
    EnterHojyoState(e, StateHojyoOffset, "", keys::kParaMode);
}

void CmdHojyoAuto(editor::Editor& e) {
    const editor::PointerShape saved = e.view.Pointer();
    e.view.SetPointer(editor::PointerShape::Wait);
    // The running command is cancelled before the plan gets its new lines. The view is redrawn
    // whether or not they could be made.
    editor::CancelCommand(e, e.CurState);
    const platform::Status made = model::MakeHojyoFromGaisyu(e.plan, e.CurKai);
    editor::DrawZumen(e);
    // The pointer is restored before a possible message, so the prompt does not appear under the
    // wait pointer.
    e.view.SetPointer(saved);
    if (!made)
        e.app.prompt.MessageWithDetail("補助線を作成できませんでした。", made.error().message,
                                       platform::PromptIcon::Warning);
    HojyoPalette& palette = HojyoPaletteOf(e.windows);
    // Nothing stays active after this command, so its tool is released again, after a failure as
    // well.
    if (palette.ToolPressed(keys::kAutoMode)) palette.SetToolPressed(keys::kAutoMode, false);
}

void LeaveHojyoState(editor::Editor& e, EditorState next) {
    e.view.SetSnapToggleEnabled(true);
    model::ClearHojyoSelect(e.plan.hojyo);
    // Going from one auxiliary-line state to another keeps snapping on, the toggle locked and the
    // palette loaded; only the line selection is lost.
    if (editor::FamilyOf(next) == editor::SideWindow::HojyoForm) {
        e.view.SetSnapToggleEnabled(false);
        e.services.hojyo->SetSnapOn(true);
        return;
    }
    e.view.SetSnapToggleEnabled(true);
    // From here the user's toggle decides about snapping again.
    e.services.hojyo->SetSnapOn(e.view.SnapToggleValue());
    e.windows.Palette(editor::SideWindow::HojyoForm).Unload();
}

void CmdClearHojyoSelect(editor::Editor& e) {
    model::ClearHojyoSelect(e.plan.hojyo);
}

// On failure the user has already been told when this returns none, so a caller need not report it
// again.
std::optional<model::HojyoLineIndex> AddHojyoLineOrSay(editor::Editor& e, model::Point p1, model::Point p2,
                                                       int16_t type) {
    platform::Result<model::HojyoLineIndex> added = model::AddHojyoLine(e.plan.hojyo, p1, p2, e.CurKai, type);
    if (added) return added.value();
    e.app.prompt.MessageWithDetail("補助線をこれ以上追加できません。", added.error().message,
                                   platform::PromptIcon::Warning);
    return std::nullopt;
}

// Works on the line through the element's first two vertices. None comes back for an invalid
// element, fewer than two vertices, a failed snap or a coordinate that does not fit 32 bits.
std::optional<model::Point> SnapForHojyoOffset(editor::Editor& e, model::ElementIndex element, float x,
                                               float y) {
    if (!model::IsElementSlot(e.plan, element)) return std::nullopt;
    const std::span<const model::Point> points = model::ElementVertices(model::ElementAt(e.plan, element));
    if (points.size() < 2) return std::nullopt;
    const model::Point p0 = points[0], p1 = points[1];
    const model::LineEquation l = model::LineCoefficients(p0, p1);
    if (e.services.hojyo->SnapOn()) {
        // The edge is added as a temporary auxiliary line so that it takes part in the snapping.
        // It must be freed before returning, found or not, or it would stay in the plan. A failed
        // add is silent here, unlike in AddHojyoLineOrSay.
        platform::Result<model::HojyoLineIndex> temporary =
            model::AddHojyoLine(e.plan.hojyo, p0, p1, e.CurKai, model::LineTypeHojyo);
        if (!temporary) return std::nullopt;
        const std::optional<model::Point> snapped = model::SnapToHojyo(
            e.plan.hojyo, editor::RoundedPoint(x, y), e.CurKai, kHojyoOffsetSnapTenths, editor::ViewZoomX(e));
        model::FreeHojyoLine(e.plan.hojyo, temporary.value());
        return snapped;
    }
    model::Point r;
    // The line satisfies a*x + b*y + c = 0. With a near zero it is horizontal, so y comes from the
    // edge and only x goes to the grid; the next branch is the vertical counterpart.
    if (std::abs(l.a) < kHojyoFlatCoefficient) {
        r = {model::OnXGrid(e.plan.grid, x), p0.y};
    } else if (std::abs(l.b) < kHojyoFlatCoefficient) {
        r = {p0.x, model::OnYGrid(e.plan.grid, y)};
    } else if (std::abs(l.a) >= std::abs(l.b)) {
        // A steep line takes y from the grid and solves for x. Dividing by the larger coefficient
        // keeps the grid step from being magnified. With a = 2, b = 1, c = -200 and y on 100, x is
        // -(100 - 200) / 2 = 50.
        r.y = model::OnYGrid(e.plan.grid, y);
        const std::optional<int32_t> rx = platform::ToInt32(-(l.b * r.y + l.c) / l.a);
        if (!rx) return std::nullopt;
        r.x = *rx;
    } else {
        r.x = model::OnXGrid(e.plan.grid, x);
        const std::optional<int32_t> ry = platform::ToInt32(-(l.a * r.x + l.c) / l.b);
        if (!ry) return std::nullopt;
        r.y = *ry;
    }
    return r;
}

}  // namespace annotations

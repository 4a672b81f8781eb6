/*
 * Runs the text command: entering it sets the editor state, docks the palette and redraws, and
 * presses then reach the handler through the press table. The presses share one overlay text box,
 * whose Visible flag tells whether typed text is waiting to be committed.
 */
#include "elements/annotations/text_command.h"

#include <array>

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"
#include "editor/editor.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/snapping.h"
#include "editor/services/text_inputs.h"
#include "elements/annotations/text_palette.h"

namespace annotations {
namespace {

void PressText(editor::Editor& e, const editor::PointerEvent& event) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    if (event.button != editor::MouseButton::Left) {
        box.Visible = false;
        box.Tag.clear();
        return;
    }
    // Must come before the lines below: the commit reads the box's text and corners, and opening
    // clears the text and moves the corners to the new FirstPoint.
    if (box.Visible) e.services.texts->AddTextElement(e);
    e.FirstPoint = editor::SnapPoint(e, event.x, event.y);
    e.services.texts->Text_SetInput(e, editor::TextInputMode::Open);
    editor::ShowPointMark(e, e.FirstPoint);
}

constexpr std::array kTextPresses{editor::PressArm{editor::EditorState::StateText, PressText}};

}  // namespace

void CmdInputText(editor::Editor& e) {
    editor::EnterState(e, {editor::EditorState::StateText, editor::keys::kText});
    TextPalette& palette = TextPaletteOf(e.windows);
    palette.Hide();
    e.windows.Dock(editor::SideWindow::TextSelectForm);
    palette.Show();
    editor::DrawZumen(e);
}

std::span<const editor::PressArm> TextPresses() {
    return kTextPresses;
}

}  // namespace annotations

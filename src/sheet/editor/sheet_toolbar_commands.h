#pragma once
// The main toolbar's commands, one table by key: the palette bars, the pointer's end of an area zoom
// and the toolbar itself run a button through Toolbar1Click. The page list of the right button is
// PageListCaptions and ShowPageOfList (sheet_pages.h).
#include <cstdint>
#include <string_view>

#include "platform/canvas_types.h"
#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// Text alignment codes of the three alignment buttons.
inline constexpr int16_t kAlignLeft = 0;
inline constexpr int16_t kAlignRight = 1;
inline constexpr int16_t kAlignCentre = 2;

// The button of that key clicked; `pressed` is a toggle button's state after the click. A key without
// an action (the room keepers, kGroup, kCons, kRule) does nothing.
platform::Status Toolbar1Click(SheetWindow& w, std::string_view key, bool pressed);
// Whether Toolbar1Click runs a command for the key.
bool Toolbar1HasCommand(std::string_view key);

// The texts of the selection: their count, and their alignment or font and colour set (texts inside
// groups keep theirs; a new font refits the boxes, remakes the handles and redraws). The page's undo
// point is saved first, and only when a text changes.
int16_t SelectedTextCount(const model::SheetStore& store);
void ModifySelectTextAlign(SheetWindow& w, int16_t align);
void ModifySelectTextFont(SheetWindow& w, const platform::CanvasFont& font, platform::Color colour);

}  // namespace sheet_editor

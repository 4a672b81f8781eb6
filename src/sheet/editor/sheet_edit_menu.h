#pragma once
// The sheet window's edit menu "編集(&E)" (mnuPopup), also the select tool's right-click popup: its
// items as the window builds them, the enabling pass that runs at each opening, and one handler per
// item of its own (the scale and display items are the figures', sheet_figure_scale.h).
#include <QImage>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

struct EditMenuItem {
    std::string_view key;
    std::string_view caption;
    // The submenu it stands in; empty: the menu itself. A submenu's own row comes first.
    std::string_view parent;
    std::string_view shortcut;
    // Shown when the window has loaded; the data check only in the developer mode.
    bool shown = false;
    bool debugOnly = false;
    // A separator follows; hidden when the item is hidden. The name the mode layouts know it by, if any.
    bool separator = false;
    std::string_view separatorKey = {};
};

std::span<const EditMenuItem> EditMenuItems();

// What the enabling pass set, by item key; items it does not name stay as they are.
struct EditMenuState {
    std::map<std::string, bool, std::less<>> enabled;
    std::map<std::string, bool, std::less<>> checked;
};

// The pass at each opening (mnuPopup_Click), from the selection of the work layer.
EditMenuState mnuPopup_Click(SheetPointerWindow& pw);

// An item of this menu chosen; false for a key that is not one of its own commands.
bool EditMenuClick(SheetPointerWindow& pw, std::string_view key);

// What the system clipboard holds for mnuPasteClip.
struct SystemClipboard {
    std::optional<QImage> image;
    std::optional<std::string> text;
};
// A picture lands at (0, 0) at its size (96 dpi when it tells none), a text from (0, 0) as wide and
// high as it measures in the current text font; either selected, after an undo point. Neither: nothing,
// not even a redraw.
void mnuPasteClip_Click(SheetPointerWindow& pw, const SystemClipboard& clipboard);

}  // namespace sheet_editor

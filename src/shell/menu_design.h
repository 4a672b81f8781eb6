#pragma once
// The plan window's menus as designed: the menu bar's menus, their items and submenus, and the popup
// menus of the canvas (hidden menus of the menu bar). An item is addressed by its control name; an
// item of a control array by the name, "_" and its index.
#include <span>
#include <string_view>

namespace shell {

struct DesignedMenuItem {
    std::string_view parent;   // "" for a menu of the menu bar
    std::string_view name;     // "" for a separator that nothing addresses
    std::string_view caption;  // "-" for a separator
    std::string_view shortcut = {};
    bool hidden = false;
    bool disabled = false;
    bool checkable = false;
};

// In menu order; a menu's row comes before its items.
std::span<const DesignedMenuItem> MenuDesign();

inline constexpr std::string_view kSeparatorCaption = "-";

}  // namespace shell

#pragma once
// The plan window's toolbar as designed, left to right, before start-up lays it out for this edition.
// A button is addressed by its key; menus, palettes and keys run their commands through it.
#include <span>
#include <string_view>

namespace shell {

enum class ButtonStyle {
    Plain,
    Check,  // toggles on each click
    Group,  // neighbours of this style form one group, one pressed at a time
    Separator,
};

enum class DesignState {
    Shown,
    Hidden,          // invisible, yet it runs when a menu, palette or key dispatches it
    HiddenDisabled,  // invisible and ignored until a caller enables it
};

struct DesignedButton {
    std::string_view key;  // "" for a separator without a key
    std::string_view caption;
    std::string_view tooltip;
    ButtonStyle style = ButtonStyle::Plain;
    DesignState state = DesignState::Shown;
};

std::span<const DesignedButton> ToolbarDesign();

// The keys of the toolbar's image list: a button whose key is among them shows that image.
std::span<const std::string_view> ToolbarImageKeys();

}  // namespace shell

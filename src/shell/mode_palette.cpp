/*
 * Works out what a mode change must release and returns it as lists; nothing on screen is touched
 * here, so the caller applies them.
 */
#include "shell/mode_palette.h"

#include <algorithm>

#include "editor/command_keys.h"
#include "shell/command_keys.h"

namespace shell {
namespace {

// The toolbar buttons a mode change releases, in this order; the others keep their state.
constexpr std::string_view kReleasedButtons[] = {
    editor::keys::kSelect,      editor::keys::kInputRoom, editor::keys::kInputTategu,
    editor::keys::kInputKaidan, editor::keys::kInputKabe, editor::keys::kInputBihin,
    editor::keys::kGaikou,      editor::keys::kLine,      keys::kRect,
    editor::keys::kDelete,      editor::keys::kKabeatu,   editor::keys::kSunpou,
    editor::keys::kText};

}  // namespace

ModeReset PlanModeReset(std::string_view key) {
    ModeReset reset;
    for (int i = 0; i < static_cast<int>(kRibbonKeys.size()); ++i)
        if (kRibbonKeys[static_cast<size_t>(i)] != key) reset.ribbonsUp.push_back(i);
    // For kGaikou, ribbons 0, 1, 2 and 4 go up and this stays false; for kSelect all five go up
    // and it becomes true, which calls for the invisible ribbon.
    reset.noneRibbonDown = std::find(kRibbonKeys.begin(), kRibbonKeys.end(), key) == kRibbonKeys.end();
    for (std::string_view button : kReleasedButtons)
        if (button != key) reset.buttonsUp.push_back(button);
    return reset;
}

}  // namespace shell

#pragma once
// The frame's input-mode palette: five ribbons that start the main input modes through the plan
// toolbar's hidden buttons, and a sixth, invisible one that is down while no palette mode is active.
#include <array>
#include <string_view>
#include <vector>

#include "editor/command_keys.h"

namespace shell {

// Ribbon index to the toolbar key it starts.
inline constexpr std::array<std::string_view, 5> kRibbonKeys = {
    editor::keys::kInputRoom, editor::keys::kInputTategu, editor::keys::kInputBihin, editor::keys::kGaikou,
    editor::keys::kText};
inline constexpr int kRibbonRoom = 0;
inline constexpr int kRibbonGaikou = 3;
inline constexpr int kRibbonNone = 5;

// What mdiMainForm.Reset(key) releases: every ribbon and listed toolbar button of another mode.
struct ModeReset {
    std::vector<int> ribbonsUp;
    bool noneRibbonDown = false;  // the key is no ribbon's, so no visible ribbon may stay down
    std::vector<std::string_view> buttonsUp;
};

ModeReset PlanModeReset(std::string_view key);

}  // namespace shell

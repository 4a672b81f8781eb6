#pragma once
// The drawing-settings quick dialog's work apart from its widgets: the six room settings it shows and
// writes to kestrum.ini, the grid line of a module, and ShowGridChooser, which applies the dialog's
// result to the running editor.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "model/grid_pitch.h"
#include "platform/result.h"
#include "shell/plan_window.h"

namespace shell {

struct QuickSettings {
    std::string font;  // EnvFontRoom FontName, as stored
    std::string set;   // HeyaZokusei, as stored
    int16_t byouga = 0;
    int16_t size = 0;
    int16_t jou = 0;  // position in kEnvJouUnits, kEnvNoOption when the stored word is neither
    int16_t roomLabel = 1;

    friend bool operator==(const QuickSettings&, const QuickSettings&) = default;
};

// A floor or size option outside the offered ones shows the first, as the dialog needs one chosen.
QuickSettings LoadQuickSettings(const std::filesystem::path& file);
// The six keys, one write each; the unit only when one is chosen.
platform::Status SaveQuickSettings(const std::filesystem::path& file, const QuickSettings& settings);

// The grid-type line whose module equals `module` (the last when several do), -1 when none does.
int ModuleLine(const model::GridState& grid, int16_t module);

// Shows the dialog with the module's grid type current; true when the user asked for the full
// settings ("環境設定を起動").
using GridChooserRun = std::function<bool(int16_t module)>;

// The pitch and settings follow the dialog; a changed set is imported and the subsystems' settings
// steps run; the snap-step buttons are rebuilt and the view fitted; then the full settings dialog
// when asked for.
void RunGridChooser(PlanWindow& w, int16_t module, const GridChooserRun& showDialog);

}  // namespace shell

#pragma once
// What each job of the sheet window shows, enables, presses and captions: one table, which the window
// applies after the job's own steps on the sheets. A control is named as the design names it; a
// toolbar button is "<toolbar>/<key>", and "Toolbar1/..kUndo" is every Toolbar1 button from the
// first up to and including kUndo.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet_editor {

enum class Shown : int8_t { Kept, Yes, No };
enum class Usable : int8_t { Kept, Yes, No };

struct ControlRow {
    std::string name;
    Shown shown = Shown::Kept;
    Usable usable = Usable::Kept;
    bool pressed = false;
};

inline constexpr std::string_view kToolbar1UpToUndo = "Toolbar1/..kUndo";

struct ModeLayout {
    // Empty: the caption stays.
    std::optional<std::string_view> caption;
    // Twips; the top is always 30.
    int32_t toolbar1Left = 1590;
    // "" leaves "Pane A" without a control.
    std::string_view paneA = "SSPanel5";
    double paneAWidth = 765;
    // The mode bar under the sheet; "" none.
    std::string_view paneD;
    // "SSPanel3" is put back into "Pane C" (the modes without a bottom bar that say so).
    bool sheetPanelInPaneC = false;
    // The two file-menu entries' captions; empty: kept.
    std::optional<std::string_view> fileOpenCaption;
    std::optional<std::string_view> fileSaveCaption;
    // Applied in order: the prelude's rows first, so that a later row overrides.
    std::vector<ControlRow> controls;
    // The grid pitch box's new text; empty: kept.
    std::optional<std::string_view> gridPitchText;
    // The preview palette with the top bar's line type, scale list and grid pitch moved into it.
    bool previewPalette = false;
    // The palette's alignment and view bars take their images from the image lists.
    bool paletteImages = false;
    // Frame1 moves to the place of Toolbar1's eighth button.
    bool frame1AtSp3 = false;
    // Toolbar5 fitted to the book of the page once the layout stands.
    bool seinouButtons = false;
};

// Modes 11, below 0 and above 12 give the prelude's layout. The debug switch adds the debug buttons
// of mode 12.
ModeLayout LayoutOfMode(int16_t mode, bool debugMode);

}  // namespace sheet_editor

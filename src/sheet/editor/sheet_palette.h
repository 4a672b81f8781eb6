#pragma once
// The style panels and the print preview's palette: the colour panel and its fill menu, the line-type
// panel, the ribbons SSRibbon1(0..19) in their exclusive groups and the two palette bars. A ribbon
// reaches a command only by pressing the button of Toolbar1, Toolbar2 or Toolbar3 and running that
// bar's click.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas_types.h"
#include "platform/result.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

inline constexpr int16_t kRibbonCount = 20;

// A ribbon's caption, the frame that holds it (-1 the palette itself) and its group.
struct PaletteRibbon {
    std::string_view caption;
    int16_t frame;
    int16_t group;
};
extern const std::array<PaletteRibbon, kRibbonCount> kPaletteRibbons;

// Ribbon colours, 0x00BBGGRR.
inline constexpr platform::Color kRibbonDownBack = 0xFFFFC0;
inline constexpr platform::Color kRibbonUpBack = 0xFFC0C0;
inline constexpr platform::Color kRibbonHoverCaption = 0x0000FF;
inline constexpr platform::Color kRibbonCaption = 0;

// The ribbons' tag that keeps ribbon 0 from running the select tool.
inline constexpr std::string_view kRibbonLocked = "Locked";

// The palette and the style panels as their logic sees them. A ribbon value set here raises no click:
// the logic runs the click itself. The window implements it; tests fake it.
class SheetPaletteView {
  public:
    virtual ~SheetPaletteView() = default;
    virtual bool RibbonValue(int16_t i) const = 0;
    virtual void SetRibbonValue(int16_t i, bool down) = 0;
    virtual void SetRibbonBackColor(int16_t i, platform::Color colour) = 0;
    virtual platform::Color RibbonForeColor(int16_t i) const = 0;
    virtual void SetRibbonForeColor(int16_t i, platform::Color colour) = 0;
    virtual void SetRibbonEnabled(int16_t i, bool enabled) = 0;
    virtual std::string RibbonTag(int16_t i) const = 0;
    virtual void SetRibbonTag(int16_t i, std::string_view tag) = 0;
    // tbrPalette(0), the alignment bar.
    virtual void SetAlignBarEnabled(bool enabled) = 0;
    // The colour dialog started from that colour; empty when cancelled.
    virtual std::optional<platform::Color> ChooseColour(platform::Color start) = 0;
    // The fill menu mnuPopupFillMenu at the pointer, returning once it closed; its items ran meanwhile.
    virtual void PopupFillMenu() = 0;
    // The fill sample Shape3.
    virtual void SetFillSample(platform::Color colour, bool solid) = 0;
};

// The dialogs that come with other parts of the window; none: their ribbons and keys change nothing.
struct PaletteDialogs {
    // The line-style dialog given the colour, dash style and width; its last choices when it closes.
    struct LineStyle {
        platform::Color colour = 0;
        int16_t sensyu = 0;
        int16_t width = 0;
    };
    std::function<std::optional<LineStyle>(const LineStyle& current)> lineStyle;
    // The options dialog opened on its tab 1-3, modally, then unloaded.
    std::function<void(int16_t tab)> options;
};

enum class PanelButton { Left, Right, Other };

struct SheetPalette {
    SheetPointerWindow& pw;
    SheetPaletteView& view;
    PaletteDialogs dialogs = {};
    // The colour panel's last button.
    PanelButton ColorPanelTag = PanelButton::Other;
};

// The colour panel: the mouse-down (the right button pops up the fill menu and applies its choice)
// and the click that follows (the colour dialog, only after the left button).
void SSPanel15_MouseDown(SheetPalette& p, PanelButton button);
void SSPanel15_Click(SheetPalette& p);
// The fill menu's items 塗りつぶし and 透明.
void mnuFillOn_Click(SheetPalette& p);
void mnuFillOff_Click(SheetPalette& p);
// The line-type panel: the line-style dialog and its choice applied.
void SSPanel2_Click(SheetPalette& p);
// The panel of Toolbar2: a redraw.
platform::Status SSPanel5_Click(SheetPalette& p);

// A ribbon set down or up in code, its group's other ribbon raised, each change clicked.
void SetRibbon(SheetPalette& p, int16_t index, bool down);
// The click of a ribbon that went down (true) or up (false).
void SSRibbon1_Click(SheetPalette& p, int16_t index, bool value);
// The pointer over a ribbon: its caption red, all others black.
void SSRibbon1_MouseMove(SheetPalette& p, int16_t index);
// A button of a palette bar clicked: the main toolbar's button of that key follows it and runs.
platform::Status tbrPalette_ButtonClick(SheetPalette& p, std::string_view key, bool pressed);

}  // namespace sheet_editor

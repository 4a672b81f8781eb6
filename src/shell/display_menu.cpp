/*
 * Keeps three display flags of the plan window in step with their menu check marks. The dimension
 * and fitting-label flags are read from the settings when the window loads, and each click on
 * their items flips, checks, stores and redraws in one go. The underlay flag follows the same path
 * but is not stored. Opening the menu refreshes the zoom and floor items and those two check marks
 * from the current state.
 */
#include "shell/display_menu.h"

#include <string>

#include "editor/command_keys.h"
#include "model/ini_helpers.h"
#include "shell/command_keys.h"
#include "shell/edit_menus.h"
#include "shell/mode_palette.h"
#include "shell/toolbar_dispatch.h"

namespace shell {
namespace {

constexpr std::string_view kStoreApp = "BRASKO2";
constexpr std::string_view kStoreSection = "Zumen";
constexpr std::string_view kSunpouKey = "DispHeimenSunpou";
constexpr std::string_view kKosyouKey = "DispTateguKosyou";
// The menu offers zooming out below this zoom and in above the other.
constexpr double kZoomOutLimit = 40.0;
// Both limits are exclusive: at zoom 10 only zooming out is offered, at 40 only zooming in, and at
// 25 both.
constexpr double kZoomInLimit = 10.0;

// A stored value that is no number reads as its key's default.
bool ReadSwitch(PlanWindow& w, std::string_view key, int16_t fallback) {
    // The fallback is given twice: as text to the settings lookup, and as a number for text that
    // does not parse. Any number but zero means on, so "1" and "-1" read alike.
    const std::string text = w.run.app.settings.Get(kStoreApp, kStoreSection, key, std::to_string(fallback));
    return model::WholeNumber16Or(text, fallback) != 0;
}

// The flag is a reference to the window's own field, and it changes first so that the check mark,
// the stored value and the redraw all use the new state.
void Toggle(PlanWindow& w, bool& flag, std::string_view item, std::string_view key) {
    flag = !flag;
    w.view.SetItemChecked(item, flag);
    // A failed write keeps the switch for this run only.
    static_cast<void>(w.run.app.settings.Save(kStoreApp, kStoreSection, key, flag ? "-1" : "0"));
    DrawZumen(w);
}

}  // namespace

void mnuDisp_Click(PlanWindow& w) {
    const double zoom = w.view.ZoomX();
    w.view.SetItemEnabled(keys::kMnuZoomOut, zoom < kZoomOutLimit);
    w.view.SetItemEnabled(keys::kMnuZoomIn, zoom > kZoomInLimit);
    // Sets the check marks of the floor items, which belong to this menu.
    mnuInput_Click(w);
    w.view.SetItemChecked(editor::keys::kMnuDispSunpou, w.gDispSunpouFlag);
    w.view.SetItemChecked(keys::kMnuTateguKosyou, w.gDispTateguKosyouFlag);
}

void mnuDispSunpou_Click(PlanWindow& w) {
    Toggle(w, w.gDispSunpouFlag, editor::keys::kMnuDispSunpou, kSunpouKey);
}

void mnuTateguKosyou_Click(PlanWindow& w) {
    Toggle(w, w.gDispTateguKosyouFlag, keys::kMnuTateguKosyou, kKosyouKey);
}

// Switches on rather than over, so calling it with the underlay already shown changes nothing. It
// does not redraw by itself.
void PlanUnderlayDisplay::ShowUnderlay() {
    w_.ShitaeDispFlag = true;
    w_.view.SetItemChecked(keys::kMnuDisp_Shitae, true);
}

void PlanUnderlayDisplay::PressExteriorRibbon() {
    w_.view.PressModeRibbon(kRibbonGaikou);
}

void mnuDisp_Shitae_Click(PlanWindow& w) {
    w.ShitaeDispFlag = !w.ShitaeDispFlag;
    w.view.SetItemChecked(keys::kMnuDisp_Shitae, w.ShitaeDispFlag);
    DrawZumen(w);
}

void mnuDispAreaZooom_Click(PlanWindow& w) {
    // The new state is the opposite of the button's, not of the menu item's. Both are set before
    // the dispatch, which is handed only the key.
    const bool on = !w.view.ButtonPressed(editor::keys::kAreaZoom);
    w.view.SetButtonPressed(editor::keys::kAreaZoom, on);
    w.view.SetItemChecked(keys::kMnuDispAreaZooom, on);
    SSPanelTop_ButtonClick(w, editor::keys::kAreaZoom);
}

void mnuRedraw_Click(PlanWindow& w) {
    w.editor.view.gDrawLevel() = 0;
    DrawZumen(w);
}

void ReadDisplaySwitches(PlanWindow& w) {
    // With nothing stored, dimensions start hidden (0) and fitting labels shown (-1).
    w.gDispSunpouFlag = ReadSwitch(w, kSunpouKey, 0);
    w.gDispTateguKosyouFlag = ReadSwitch(w, kKosyouKey, -1);
    // While the item is offered, labels start hidden whatever was stored.
    if (w.view.ItemVisible(keys::kMnuTateguKosyou)) w.gDispTateguKosyouFlag = false;
}

}  // namespace shell

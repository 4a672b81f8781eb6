#include "shell/toolbar_dispatch.h"

#include <algorithm>
#include <span>
#include <string>

#include "editor/command_keys.h"
#include "shell/command_keys.h"
#include "shell/key_commands.h"

namespace shell {
namespace {

constexpr std::string_view kModeButtonKeys[] = {
    editor::keys::kSelect,
    editor::keys::kInputRoom,
    editor::keys::kInputTategu,
    editor::keys::kInputKabe,
    editor::keys::kInputKaidan,
    editor::keys::kInputBihin,
    keys::kInputKiso,
    editor::keys::kInputYane,
    keys::kKabeChange,
    keys::kInputPlusYou,
    editor::keys::kGaikou,
    editor::keys::kLine,
    keys::kRect,
    editor::keys::kSunpou,
    keys::kKabeHaichi,
};
constexpr std::string_view kSheetDisplayKeys[] = {keys::kDispRoomInfo, keys::kDispRoomSpec};
constexpr std::string_view kFileKeys[] = {keys::kNewFile, keys::kOpenFile};
// The tools that work across modes: pressing one leaves no group button pressed.
constexpr std::string_view kToolKeys[] = {keys::kPointMove, editor::keys::kHojyosen,
                                          editor::keys::kInputHoui};

bool Contains(std::span<const std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Release(PlanWindow& w, std::span<const std::string_view> keys) {
    for (std::string_view key : keys) w.view.SetButtonPressed(key, false);
}

void ReleaseGroupButtons(PlanWindow& w) {
    for (const std::string& key : w.view.GroupButtonKeys()) w.view.SetButtonPressed(key, false);
}

}  // namespace

void SSPanelTop_ButtonClick(PlanWindow& w, std::string_view key) {
    if (!w.view.ButtonEnabled(key)) return;
    w.view.SetToolbarEnabled(false);
    // The key may name a button a command changes or a window that goes; it is kept as its own text.
    const std::string kept(key);
    if (RunKeyCommand(w, kept) == DispatchEnd::WindowClosed) return;
    w.view.SetToolbarEnabled(true);
    ResetToolbarButtons(w, kept);
}

void ClickToolbarButton(PlanWindow& w, std::string_view key) {
    w.view.SetButtonPressed(key, true);
    SSPanelTop_ButtonClick(w, key);
}

void ResetToolbarButtons(PlanWindow& w, std::string_view key) {
    if (Contains(kFileKeys, key)) {
        w.view.TermAreaZoom();
    } else if (key == keys::kSaveFile) {
        // Saving leaves every button as it is.
    } else if (key == keys::kDummy || Contains(kModeButtonKeys, key)) {
        Release(w, kSheetDisplayKeys);
        w.view.TermAreaZoom();
    } else if (Contains(kSheetDisplayKeys, key)) {
        Release(w, kModeButtonKeys);
        w.view.TermAreaZoom();
    } else if (key == keys::kInputSeinou) {
        Release(w, kModeButtonKeys);
        Release(w, kSheetDisplayKeys);
    } else if (Contains(kToolKeys, key)) {
        ReleaseGroupButtons(w);
        w.view.TermAreaZoom();
    }
    // The view keys (fit, zoom, redraw, menu, summary, perspective, estimate) and every other key
    // release nothing.
    w.view.RepaintToolbar();
}

}  // namespace shell

/*
 * Turns clicks on the palette's ribbons and style panels into toolbar commands and style changes.
 * SetRibbon raises the other ribbons of the group, stores the new value and runs the click, which
 * colours the ribbon and, on the way down, dispatches its command through RibbonDown. That
 * dispatch calls SetRibbon again, so the functions are mutually recursive and rely on unchanged
 * values being ignored. The style panels write the window's current style first and then have the
 * selected figures modified.
 */
#include "sheet/editor/sheet_palette.h"

#include <string>

#include "editor/command_keys.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_preview_figures.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_style_edits.h"
#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/editor/sheet_tools.h"

namespace sheet_editor {

// Frames: -1 the palette's top or bottom, 0 "図形", 1 "文字", 3 "オプション".
const std::array<PaletteRibbon, kRibbonCount> kPaletteRibbons{{
    {"選択", -1, 1},
    {"印刷", -1, 2},
    {"ページ設定", -1, 2},
    {"１階の間取り図を貼付", -1, 2},
    {"２階の間取り図を貼付", -1, 2},
    {"３階の間取り図を貼付", -1, 2},
    {"  直線", 0, 3},
    {"  矩形", 0, 3},
    {"図形入力", 0, 2},
    {"", 0, 1},
    {"文字入力", 1, 4},
    {"文字種", 1, 2},
    {"平面図設定", 3, 2},
    {"面積表設定", 3, 2},
    {"会社情報設定", 3, 2},
    {"閉じる", -1, 1},
    {"", -1, 1},
    {"", 0, 3},
    {"", 1, 4},
    {"画像入力", 0, 2},
}};

namespace {

// Ribbons 16, 17 and 18 have no caption and no command of their own. Putting one down raises
// whatever else is down in group 1, 3 or 4, which is how a tool in one group switches off the
// tools of the others.
enum Ribbon : int16_t {
    kSelectRibbon = 0,
    kTextRibbon = 10,
    kFontRibbon = 11,
    kHiddenGroup1 = 16,
    kHiddenGroup3 = 17,
    kHiddenGroup4 = 18,
};

void ReportPaletteFailure(const platform::Status& status, const char* what) {
    if (!status) LogSheetEditorFailure(what, status.error());
}

// The drawing-tool bar's button pressed and its click run, as the user's press would.
void PressTool(SheetPalette& p, std::string_view key) {
    p.pw.view.SetButtonPressed(SheetToolbar::Drawing, key, true);
    ReportPaletteFailure(Toolbar2_ButtonClick(p.pw, key, true), "palette tool");
}

void MainButton(SheetPalette& p, std::string_view key) {
    ReportPaletteFailure(Toolbar1Click(p.pw.window, key, false), "palette command");
}

// A one-shot ribbon comes up again, its caption black.
void RaiseOneShot(SheetPalette& p, int16_t index) {
    // The up click resets the background colour; the caption is set separately because SetRibbon
    // leaves it alone.
    SetRibbon(p, index, false);
    p.view.SetRibbonForeColor(index, kRibbonCaption);
}

void RibbonDown(SheetPalette& p, int16_t index) {
    switch (index) {
        case 0:
            SetRibbon(p, kHiddenGroup4, true);
            SetRibbon(p, kHiddenGroup3, true);
            // The tag lets ribbon 0 be shown down without running the select tool; case 8 relies
            // on this.
            if (p.view.RibbonTag(kSelectRibbon) != kRibbonLocked) PressTool(p, editor::keys::kSelect);
            break;
        case 1:
            MainButton(p, keys::kPrint);
            RaiseOneShot(p, index);
            break;
        case 2:
            MainButton(p, keys::kYousi);
            RaiseOneShot(p, index);
            break;
        case 3:
        case 4:
        case 5: {
            // Ribbons 3, 4 and 5 pick entries 0, 1 and 2, so ribbon 4 runs k2F.
            static constexpr std::string_view kFloors[] = {keys::k1F, keys::k2F, keys::k3F};
            ReportPaletteFailure(Toolbar3_ButtonClick(p, kFloors[index - 3]), "floor figure");
            RaiseOneShot(p, index);
            break;
        }
        case 6:
        case 7:
            // Raises ribbon 0 through group 1 and the text ribbon through group 4; line and box
            // exclude each other, being both in group 3.
            SetRibbon(p, kHiddenGroup1, true);
            SetRibbon(p, kHiddenGroup4, true);
            PressTool(p, index == 6 ? editor::keys::kLine : keys::kBox);
            break;
        case 8:
            SetRibbon(p, kHiddenGroup4, true);
            SetRibbon(p, kHiddenGroup3, true);
            PressTool(p, keys::kLib);
            SetRibbon(p, index, false);
            // 選択 shows down; the part tool has already returned to the select tool.
            p.view.SetRibbonTag(kSelectRibbon, kRibbonLocked);
            SetRibbon(p, kSelectRibbon, true);
            p.view.SetRibbonTag(kSelectRibbon, "");
            break;
        case 10:
            SetRibbon(p, kHiddenGroup1, true);
            SetRibbon(p, kHiddenGroup3, true);
            // The font ribbon and the alignment bar are usable only while the text ribbon is down;
            // its up click disables them again.
            p.view.SetRibbonEnabled(kFontRibbon, true);
            p.view.SetAlignBarEnabled(true);
            PressTool(p, keys::kString);
            break;
        case 11:
            SetRibbon(p, kHiddenGroup1, true);
            MainButton(p, keys::kMojisyu);
            RaiseOneShot(p, index);
            break;
        case 12:
        case 13:
        case 14:
            // Ribbons 12 to 14 open tabs 1 to 3, so 13 gives tab 2. The redraw follows even when
            // no options dialog is set.
            if (p.dialogs.options) p.dialogs.options(static_cast<int16_t>(index - 11));
            RaiseOneShot(p, index);
            RedrawOrLog(p.pw.window, "palette redraw");
            break;
        case 15:
            p.pw.window.view.Unload();
            break;
        case 19:
            ReportPaletteFailure(mnuHaichi_GazouFile_Click(p), "picture placement");
            SetRibbon(p, index, false);
            break;
        default:
            break;
    }
}

}  // namespace

void SetRibbon(SheetPalette& p, int16_t index, bool down) {
    // Ignoring an unchanged value ends the recursion and keeps a command from running twice. For
    // example, setting ribbon 6 down puts 16 and 18 down from its click, and a second request for
    // either returns here.
    if (index < 0 || index >= kRibbonCount || p.view.RibbonValue(index) == down) return;
    if (down) {
        const int16_t group = kPaletteRibbons[static_cast<size_t>(index)].group;
        for (int16_t other = 0; other < kRibbonCount; ++other)
            if (other != index && kPaletteRibbons[static_cast<size_t>(other)].group == group &&
                p.view.RibbonValue(other))
                SetRibbon(p, other, false);
    }
    // The value must be stored before the click runs: a one-shot command raises its ribbon inside
    // that click, and would be ignored as unchanged if the ribbon did not yet read as down.
    p.view.SetRibbonValue(index, down);
    SSRibbon1_Click(p, index, down);
}

void SSRibbon1_Click(SheetPalette& p, int16_t index, bool value) {
    if (index < 0 || index >= kRibbonCount) return;
    if (value) {
        p.view.SetRibbonBackColor(index, kRibbonDownBack);
        RibbonDown(p, index);
        return;
    }
    p.view.SetRibbonBackColor(index, kRibbonUpBack);
    // Reached whenever another tool raises the text ribbon through its group, so no tool has to
    // disable these two itself.
    if (index == kTextRibbon) {
        p.view.SetRibbonEnabled(kFontRibbon, false);
        p.view.SetAlignBarEnabled(false);
    }
}

void SSRibbon1_MouseMove(SheetPalette& p, int16_t index) {
    for (int16_t i = 0; i < kRibbonCount; ++i) {
        // An index outside the ribbons matches none and turns all captions black. Only captions
        // whose colour differs are written.
        const platform::Color wanted = i == index ? kRibbonHoverCaption : kRibbonCaption;
        if (p.view.RibbonForeColor(i) != wanted) p.view.SetRibbonForeColor(i, wanted);
    }
}

platform::Status tbrPalette_ButtonClick(SheetPalette& p, std::string_view key, bool pressed) {
    p.pw.view.SetButtonPressed(SheetToolbar::Main, key, pressed);
    return Toolbar1Click(p.pw.window, key, pressed);
}

void SSPanel15_MouseDown(SheetPalette& p, PanelButton button) {
    // Stored before anything else, since the click that follows carries no button and reads it
    // from here.
    p.ColorPanelTag = button;
    if (button == PanelButton::Right) {
        p.view.PopupFillMenu();
        // The menu returns only once closed, with CurFillOn already set by its items, so the
        // selected figures are modified afterwards; this also runs when no item was chosen.
        ModifySelectPoly(p.pw);
    }
}

void SSPanel15_Click(SheetPalette& p) {
    if (p.ColorPanelTag != PanelButton::Left) return;
    SheetWindowState& s = p.pw.state();
    const std::optional<platform::Color> chosen = p.view.ChooseColour(s.style.CurFillColor);
    if (!chosen) return;
    p.view.SetFillSample(*chosen, true);
    // Choosing a colour also switches the fill on, even if it was transparent before; a cancelled
    // dialog has already returned with nothing changed.
    s.style.CurFillOn = true;
    s.style.CurFillColor = *chosen;
    ModifySelectPoly(p.pw);
}

void mnuFillOn_Click(SheetPalette& p) {
    p.pw.state().style.CurFillOn = true;
}

void mnuFillOff_Click(SheetPalette& p) {
    p.pw.state().style.CurFillOn = false;
}

void SSPanel2_Click(SheetPalette& p) {
    if (!p.dialogs.lineStyle) return;
    SheetWindowState& s = p.pw.state();
    const std::optional<PaletteDialogs::LineStyle> chosen =
        p.dialogs.lineStyle({s.style.CurLineColor, s.style.CurSensyu, s.style.CurLineWidth});
    if (!chosen) return;
    s.style.CurLineColor = chosen->colour;
    s.style.CurSensyu = chosen->sensyu;
    s.style.CurLineWidth = chosen->width;
    // The style is stored first, then shown in the view, and the selected lines are modified last.
    // A dialog that returns no choice leaves all three alone.
    p.pw.view.ModifyLineStyle(s.style.CurLineColor, s.style.CurSensyu, s.style.CurLineWidth);
    ModifySelectLine(p.pw);
}

platform::Status SSPanel5_Click(SheetPalette& p) {
    return AllDraw(p.pw.window);
}

}  // namespace sheet_editor

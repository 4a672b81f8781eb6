#include "shell/menu_commands.h"

#include <optional>

#include "editor/command_keys.h"
#include "editor/commands/simple_commands.h"
#include "editor/plugins.h"
#include "editor/selection/selection.h"
#include "platform/desktop.h"
#include "shell/command_keys.h"
#include "shell/display_menu.h"
#include "shell/edit_menus.h"
#include "shell/file_commands.h"
#include "shell/option_menu.h"
#include "shell/plan_window_life.h"
#include "shell/send_mail.h"
#include "shell/toolbar_dispatch.h"
#include "shell/undo_points.h"
#include "shell/waiting_commands.h"

namespace shell {
namespace {
// Named apart from the toolbar keys' handlers of the same names.
namespace menu_rows {

using Handler = void (*)(PlanWindow&);

struct MenuItemHandler {
    std::string_view item;
    Handler run;
};

// The mode palette's exterior and text ribbons; their own clicks dispatch their keys.
constexpr int kExteriorRibbon = 3;
constexpr int kTextRibbon = 4;

void OpenWithChooser(PlanWindow& w) {
    CmdOpenFile(w);
}
void Save(PlanWindow& w) {
    static_cast<void>(CmdFileSave(w));
}
void SaveAs(PlanWindow& w) {
    static_cast<void>(CmdFileSaveAs(w));
}
// The frame closes, and with it the plan window after its save prompt.
void Exit(PlanWindow& w) {
    w.view.CloseFrame();
}
void Select(PlanWindow& w) {
    w.view.SetButtonPressed(editor::keys::kSelect, true);
    editor::cmdSelect(w.editor);
}
void AllSelect(PlanWindow& w) {
    editor::mnuAllSelect_Click(w.editor);
}
void ExteriorRibbon(PlanWindow& w) {
    w.view.PressModeRibbon(kExteriorRibbon);
}
void TextRibbon(PlanWindow& w) {
    w.view.PressModeRibbon(kTextRibbon);
}
template <int16_t F>
void Floor(PlanWindow& w) {
    mnuInputKai_Click(w, model::FloorIndex{F});
}
void Fit(PlanWindow& w) {
    w.view.CmdDispFit();
}
void ZoomIn(PlanWindow& w) {
    w.view.CmdZoomIn();
}
void ZoomOut(PlanWindow& w) {
    w.view.CmdZoomOut();
}
void Nothing(PlanWindow&) {}

// Items without a command run Nothing: the data, DXF and
// wall-quantity items, the layout and exterior-pattern editors and the exterior-wall parts have none,
// and the debug list items show nothing.
constexpr MenuItemHandler kHandlers[] = {
    {keys::kMnuNewFile, CmdNewFile},
    {keys::kMnuOpenFile, OpenWithChooser},
    {keys::kMnuFile_Refer, mnuFile_Refer_Click},
    {keys::kMnuFileSave, Save},
    {keys::kMnuFileSaveAs, SaveAs},
    {keys::kMnuNetwork, CmdSendMail},
    {keys::kMnuDataIn, Nothing},
    {keys::kMnuDataout, Nothing},
    {keys::kMnuDXFOut, Nothing},
    {keys::kMnuHekiryouKonkyo, Nothing},
    {keys::kMnuExit, Exit},

    {keys::kMnuUndo1, mnuUndo1_Click},
    {keys::kMnuSelect, Select},
    {keys::kMnuAllSelect, AllSelect},
    {keys::kMnuCopy1, CmdCopy},
    {keys::kMnuGroup, CmdGroup},
    {keys::kMnuUnGroup, CmdUnGroup},
    {keys::kMnuDelete1, CmdDeleteSelected},
    {keys::kMnuChangeKabeAttr, mnuChangeKabeAttr_Click},
    {keys::kMnuHaichiEdit, Nothing},
    {keys::kMnuGaikouPattern, Nothing},

    {keys::kMnuDispFit, Fit},
    {keys::kMnuRedraw, mnuRedraw_Click},
    {keys::kMnuZoomIn, ZoomIn},
    {keys::kMnuZoomOut, ZoomOut},
    {keys::kMnuDispAreaZooom, mnuDispAreaZooom_Click},
    {keys::kMnuInputKai_1, Floor<1>},
    {keys::kMnuInputKai_2, Floor<2>},
    {keys::kMnuInputKai_3, Floor<3>},
    {keys::kMnuRoomIchiran, Nothing},
    {editor::keys::kMnuDispSunpou, mnuDispSunpou_Click},
    {keys::kMnuTateguKosyou, mnuTateguKosyou_Click},
    {keys::kMnuDispKonkyo, Nothing},
    {keys::kMnuDisp_Shitae, mnuDisp_Shitae_Click},

    {keys::kMnuInputGaikou, ExteriorRibbon},
    {keys::kMnuInputText, TextRibbon},
    {keys::kMnuInputKabeBuhin, Nothing},

    {keys::kMnuUndo, mnuUndo1_Click},

    {keys::kMnuTateguProp, mnuTateguProp_Click},
};

// Items whose command a subsystem registers, by the name it registers it under; nothing runs while
// none did. An item the window holds no row for at all runs the command registered under its own name.
struct PluggedItem {
    std::string_view item;
    std::string_view command;
};

constexpr PluggedItem kPluggedItems[] = {
    {editor::keys::kMnuSaveBukkenSheet, editor::keys::kMnuSaveBukkenSheet},
    {keys::kMnuBMPWrite, editor::keys::kBitmap},
    {keys::kMnuPrinterConf, editor::keys::kMnuPrinterConf_Click},
    {keys::kMnuPrintHeimen, editor::keys::kPreview},
    {keys::kMnuCopytoWMF, editor::keys::kMnuCopytoWMF_Click},
    {keys::kMnuSikichiEdit, keys::kMnuSikichiEdit_Click},
    {keys::kMnuInitTateguSheet, editor::keys::kInitTateguSheets},
    {keys::kMnuDebugCad, keys::kMnuDebugCad_Click},
};

}  // namespace menu_rows
}  // namespace

bool RunMenuItem(PlanWindow& w, std::string_view item) {
    if (const std::optional<std::string_view> key = ForwardedKeyOf(item)) {
        ClickToolbarButton(w, *key);
        return true;
    }
    for (const menu_rows::MenuItemHandler& h : menu_rows::kHandlers)
        if (h.item == item) {
            h.run(w);
            return true;
        }
    for (const menu_rows::PluggedItem& plugged : menu_rows::kPluggedItems)
        if (plugged.item == item) {
            static_cast<void>(editor::RunPlugged(w.editor, plugged.command));
            return true;
        }
    return false;
}

void MenuOpening(PlanWindow& w, std::string_view menu) {
    if (menu == keys::kMnuEdit)
        mnuEdit_Click(w);
    else if (menu == keys::kMnuInput)
        mnuInput_Click(w);
    else if (menu == keys::kMnuDisp)
        mnuDisp_Click(w);
    else if (menu == keys::kMnuHelp && !platform::DefaultApplicationFor(".html").empty())
        // The home page's item, once enabled, stays so.
        w.view.SetItemEnabled(editor::keys::kMnuToTavrinHome, true);
}

}  // namespace shell

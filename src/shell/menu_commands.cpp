#include "shell/menu_commands.h"

#include <optional>

#include "editor/commands/simple_commands.h"
#include "editor/plugins.h"
#include "editor/selection/selection.h"
#include "shell/display_menu.h"
#include "shell/edit_menus.h"
#include "shell/file_commands.h"
#include "shell/option_menu.h"
#include "shell/plan_window_life.h"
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
    w.view.SetButtonPressed("kSelect", true);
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
void SiteUnderlay(PlanWindow& w) {
    cmdShitae(w, 0);
}
void FloorUnderlay(PlanWindow& w) {
    cmdShitae(w, w.editor.CurKai.value());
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

// Items without a command run Nothing: the send command is hidden in this edition, the data, DXF and
// wall-quantity items, the layout and exterior-pattern editors and the exterior-wall parts have none,
// and the debug list items show nothing.
constexpr MenuItemHandler kHandlers[] = {
    {"mnuNewFile", CmdNewFile},
    {"mnuOpenFile", OpenWithChooser},
    {"mnuFile_Refer", mnuFile_Refer_Click},
    {"mnuFileSave", Save},
    {"mnuFileSaveAs", SaveAs},
    {"mnuNetwork", Nothing},
    {"mnuDataIn", Nothing},
    {"mnuDataout", Nothing},
    {"mnuDXFOut", Nothing},
    {"mnuHekiryouKonkyo", Nothing},
    {"mnuExit", Exit},

    {"mnuUndo1", mnuUndo1_Click},
    {"mnuSelect", Select},
    {"mnuAllSelect", AllSelect},
    {"mnuCopy1", CmdCopy},
    {"mnuGroup", CmdGroup},
    {"mnuUnGroup", CmdUnGroup},
    {"mnuDelete1", CmdDeleteSelected},
    {"mnuHaichiEdit", Nothing},
    {"mnuGaikouPattern", Nothing},
    {"mnuEdit_Shitaes_0", SiteUnderlay},
    {"mnuEdit_Shitaes_1", FloorUnderlay},

    {"mnuDispFit", Fit},
    {"mnuRedraw", mnuRedraw_Click},
    {"mnuZoomIn", ZoomIn},
    {"mnuZoomOut", ZoomOut},
    {"mnuDispAreaZooom", mnuDispAreaZooom_Click},
    {"mnuInputKai_1", Floor<1>},
    {"mnuInputKai_2", Floor<2>},
    {"mnuInputKai_3", Floor<3>},
    {"mnuRoomIchiran", Nothing},
    {"mnuDispSunpou", mnuDispSunpou_Click},
    {"mnuTateguKosyou", mnuTateguKosyou_Click},
    {"mnuDispKonkyo", Nothing},
    {"mnuDisp_Shitae", mnuDisp_Shitae_Click},

    {"mnuInputGaikou", ExteriorRibbon},
    {"mnuInputText", TextRibbon},
    {"mnuInputKabeBuhin", Nothing},

    {"mnuUndo", mnuUndo1_Click},

    {"mnuTateguProp", mnuTateguProp_Click},
};

// Items whose command a subsystem registers, by the name it registers it under; nothing runs while
// none did. An item the window holds no row for at all runs the command registered under its own name.
struct PluggedItem {
    std::string_view item;
    std::string_view command;
};

constexpr PluggedItem kPluggedItems[] = {
    {"mnuSaveBukkenSheet", "ShowDesignSummary"}, {"mnuBMPWrite", "kBitmap"},
    {"mnuPrinterConf", "mnuPrinterConf_Click"},  {"mnuPrintHeimen", "kPreview"},
    {"mnuCopytoWMF", "mnuCopytoWMF_Click"},      {"mnuSikichiEdit", "mnuSikichiEdit_Click"},
    {"mnuInitTateguSheet", "InitTateguSheets"},  {"mnuDebugCad", "mnuDebugCad_Click"},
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
    if (menu == "mnuEdit")
        mnuEdit_Click(w);
    else if (menu == "mnuInput")
        mnuInput_Click(w);
    else if (menu == "mnuDisp")
        mnuDisp_Click(w);
}

}  // namespace shell

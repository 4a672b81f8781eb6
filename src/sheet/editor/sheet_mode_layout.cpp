#include "sheet/editor/sheet_mode_layout.h"

#include <initializer_list>

namespace sheet_editor {
namespace {

using Rows = std::vector<ControlRow>;

void Set(Rows& rows, std::initializer_list<std::string_view> names, Shown shown, Usable usable = Usable::Kept,
         bool pressed = false) {
    for (std::string_view name : names) rows.push_back({name, shown, usable, pressed});
}

void Use(Rows& rows, std::initializer_list<std::string_view> names, Usable usable) {
    Set(rows, names, Shown::Kept, usable);
}

void Prelude(Rows& rows) {
    Set(rows, {"Toolbar2/kPolygon"}, Shown::No);
    Set(rows, {"mnuMoveTop", "mnuMoveBottom", "mnuDummy3"}, Shown::No);
    Set(rows, {"mnuSetObject", "Frame1"}, Shown::No);
    Set(rows, {"SSPanel5"}, Shown::Yes);
    Set(rows, {"SSPanel2", "SSPanel15", "Label1(1)", "Text4", "Label5"}, Shown::Yes);
    Set(rows, {"Toolbar1/kMojisyu", "Toolbar1/kHidari", "Toolbar1/kCyuou", "Toolbar1/kMigi"}, Shown::Yes);
    Set(rows, {"mnuCADFile", "mnuPopup", "mnuPage"}, Shown::Yes);
}

// The select tool: the listed buttons enabled, the others of the list disabled, kSelect pressed.
void SelectTool(Rows& rows, std::initializer_list<std::string_view> enabled,
                std::initializer_list<std::string_view> disabled) {
    Use(rows, enabled, Usable::Yes);
    Use(rows, disabled, Usable::No);
    Set(rows, {"Toolbar2/kSelect"}, Shown::Kept, Usable::Yes, true);
}

// The print-form file menu: its two entries and the paper and print buttons shown and enabled.
void PrintFormFileMenu(ModeLayout& l) {
    l.fileOpenCaption = "印刷ﾌｫｰﾑを開く";
    l.fileSaveCaption = "印刷ﾌｫｰﾑを保存";
    Set(l.controls, {"Toolbar1/kYousi", "Toolbar1/kPrint"}, Shown::Yes, Usable::Yes);
}

void Preview(ModeLayout& l, int16_t mode) {
    Rows& rows = l.controls;
    Set(rows,
        {"Toolbar3/kEast", "Toolbar3/kWest", "Toolbar3/kNorth", "Toolbar3/kSouth",
         "Toolbar3/kShikichiMenseki", "Toolbar3/kShikichi", "Toolbar3/kGaiheki"},
        Shown::No);
    PrintFormFileMenu(l);
    Set(rows, {"Command2"}, Shown::No);
    Set(rows, {"Toolbar3/kPers"}, mode == 6 ? Shown::Yes : Shown::No);
    l.caption = "印刷プレビュー";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(
        rows,
        {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kPolygon", "Toolbar2/kString"},
        {"Toolbar2/kShikichi"});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::Yes);
    l.paneD = "SSPanel7";
    Set(rows, {"picPalette"}, Shown::Yes);
    l.paneA = "picPalette";
    l.paneAWidth = 2729.764;
    Set(rows, {"SSPanel5", "StatusBar1", "SSPanel1", "Toolbar3"}, Shown::No);
    Set(rows, {"mnuPage", "mnuShikichi"}, Shown::No);
    Set(rows, {"mnuHaichi"}, Shown::Yes);
    Set(rows, {"SSRibbon1(9)"}, Shown::No);
    l.previewPalette = true;
}

void BihinEdit(ModeLayout& l) {
    Rows& rows = l.controls;
    Set(rows, {"mnuPage"}, Shown::No);
    l.caption = "備品図編集";
    l.toolbar1Left = 30;
    Set(rows, {"Combo3"}, Shown::No);
    Use(rows, {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox"}, Usable::Yes);
    Set(rows, {"Toolbar2/kPolygon"}, Shown::Yes, Usable::Yes);
    Set(rows, {"mnuMoveTop", "mnuMoveBottom", "mnuDummy3"}, Shown::Yes);
    SelectTool(rows, {}, {"Toolbar2/kString", "Toolbar2/kShikichi"});
    l.fileOpenCaption = "備品図を開く";
    l.fileSaveCaption = "備品図を保存";
    Use(rows, {"Toolbar1/kYousi", "Toolbar1/kPrint"}, Usable::No);
    Use(rows, {"Toolbar1/kMojisyu", "Toolbar1/kHidari", "Toolbar1/kCyuou", "Toolbar1/kMigi"}, Usable::No);
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::No);
    l.sheetPanelInPaneC = true;
}

void Shikichi(ModeLayout& l) {
    Rows& rows = l.controls;
    l.caption = "敷地図";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(rows,
               {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kPolygon",
                "Toolbar2/kString", "Toolbar2/kShikichi"},
               {});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::Yes);
    l.sheetPanelInPaneC = true;
    Set(rows,
        {"mnuPage", "mnuHaichi", "mnuPopup", "mnuCADOpen", "mnuCADSave", "mnuDummy001", "mnuCADdummy0",
         "mnuCADOpenTemplate"},
        Shown::No);
    Set(rows, {"mnuShikichi"}, Shown::Yes);
    Use(rows, {"Combo3"}, Usable::No);
    Use(rows, {"Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kPolygon", "Toolbar2/kString", "Toolbar2/kLib"},
        Usable::No);
    Set(rows, {kToolbar1UpToUndo}, Shown::No);
    Set(rows, {"SSPanel2", "SSPanel15", "SSPanel4"}, Shown::No);
    Set(rows, {"Toolbar1/kPrint", "Toolbar1/kYousi"}, Shown::Yes);
    Set(rows, {"mnuCopy",    "mnuCut",        "mnuPaste",        "mnuPasteClip",     "mnuRevCopy",
               "mnuScale",   "mnuDispSunpou", "mnuDispToorisin", "mnuDispGaikou",    "mnuStrEditObject",
               "mnuStrVPos", "mnuMarume",     "mnuLine2Poly",    "mnuRecordLibrary", "mnuDataCheck",
               "mnuDummy12", "mnuDummy11",    "mnuDummy2",       "mnuDummy3",        "mnuDummy4"},
        Shown::No);
}

void Haichi(ModeLayout& l) {
    Rows& rows = l.controls;
    l.caption = "配置図";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(rows,
               {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kPolygon",
                "Toolbar2/kString", "Toolbar2/kShikichi"},
               {});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::Yes);
    l.paneD = "SSPanel8";
}

void TateguPattern(ModeLayout& l) {
    Rows& rows = l.controls;
    Set(rows, {"mnuPage"}, Shown::No);
    l.caption = "建具パターンエディタ";
    l.toolbar1Left = 30;
    Set(rows, {"Combo3"}, Shown::No);
    SelectTool(rows, {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kPolygon"},
               {"Toolbar2/kString", "Toolbar2/kShikichi"});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::No);
    l.paneD = "SSPanel6";
}

// The drawing-tool bar's own enabled state follows the book list; the window adds that row.
void SeinouDiag(ModeLayout& l) {
    Rows& rows = l.controls;
    l.caption = "性能診断";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(
        rows,
        {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kPolygon", "Toolbar2/kString"},
        {"Toolbar2/kShikichi"});
    Set(rows, {"SSPanel10"}, Shown::Yes);
    l.paneD = "SSPanel10";
    Use(rows, {"Toolbar5", "SSPanel10"}, Usable::No);
}

void PrintForm(ModeLayout& l) {
    Rows& rows = l.controls;
    l.caption = "印刷フォームエディタ";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(rows, {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kString"},
               {"Toolbar2/kShikichi"});
    Set(rows, {"Toolbar2/kPolygon"}, Shown::Yes);
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::No);
    l.paneD = "SSPanel13";
    Set(rows, {"mnuMoveTop", "mnuMoveBottom", "mnuDummy3"}, Shown::Yes);
    Set(rows, {"mnuSetObject"}, Shown::Yes);
    l.gridPitchText = "1.25";
}

void Plain(ModeLayout& l) {
    Rows& rows = l.controls;
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(
        rows,
        {"Toolbar2/kSelect", "Toolbar2/kLine", "Toolbar2/kBox", "Toolbar2/kPolygon", "Toolbar2/kString"},
        {"Toolbar2/kShikichi"});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::No);
    l.paneD = "SSPanel12";
}

void SeinouSheetRun(ModeLayout& l, bool debugMode) {
    Rows& rows = l.controls;
    l.caption = "性能シート";
    l.toolbar1Left = 30;
    Set(rows, {"Combo3", "Toolbar3", "SSPanel4", "mnuCADFile", "mnuPopup", "mnuPage", "SSPanel5"}, Shown::No);
    Set(rows, {"Toolbar1/kMojisyu", "Toolbar1/kHidari", "Toolbar1/kCyuou", "Toolbar1/kMigi"}, Shown::No);
    Set(rows, {"SSPanel2", "SSPanel15", "Label1(1)", "Text4", "Label5"}, Shown::No);
    Set(rows, {"Frame1"}, Shown::Yes);
    l.frame1AtSp3 = true;
    if (debugMode)
        Set(rows, {"Toolbar1/kEdit", "Toolbar1/kSave", "Toolbar1/kObjID", "Toolbar1/kCons", "Toolbar1/kRule"},
            Shown::Yes, Usable::Yes);
    l.paneA = "";
    l.paneAWidth = 30;
    l.sheetPanelInPaneC = true;
    Set(rows, {"mnuMoveTop", "mnuMoveBottom", "mnuDummy3"}, Shown::Yes);
    Set(rows, {"mnuSetObject"}, Shown::Yes);
}

}  // namespace

ModeLayout LayoutOfMode(int16_t mode, bool debugMode) {
    ModeLayout l;
    Prelude(l.controls);
    switch (mode) {
        case 0:
        case 6:
        case 7:
            Preview(l, mode);
            break;
        case 1:
        case 5:
            BihinEdit(l);
            break;
        case 2:
            Shikichi(l);
            break;
        case 3:
            Haichi(l);
            break;
        case 4:
            TateguPattern(l);
            break;
        case 8:
            SeinouDiag(l);
            break;
        case 9:
            PrintForm(l);
            break;
        case 10:
            Plain(l);
            break;
        case 12:
            SeinouSheetRun(l, debugMode);
            break;
        default:
            break;
    }
    return l;
}

}  // namespace sheet_editor

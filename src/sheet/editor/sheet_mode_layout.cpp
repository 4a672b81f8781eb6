/*
 * Builds the control changes and window settings for one mode number as plain data, without
 * touching a window. LayoutOfMode starts from the ModeLayout defaults, lets Prelude put a common
 * baseline of rows into l.controls, then runs the one function the mode selects. Those functions
 * append rows through Set, Use and SelectTool and write the pane, caption and flag fields
 * directly. Rows apply in order, so a later row for the same control overrides an earlier one in
 * the field it sets, and moving a row can change the result.
 */
#include "sheet/editor/sheet_mode_layout.h"

#include <initializer_list>

#include "editor/command_keys.h"
#include "sheet/editor/command_keys.h"

namespace sheet_editor {
namespace {

using Rows = std::vector<ControlRow>;

// Each word serves twice: as the part before the slash in a button's name and, in rows such as
// "Toolbar3", as the name of the whole bar.
constexpr std::string_view kToolbar1 = "Toolbar1";
constexpr std::string_view kToolbar2 = "Toolbar2";
constexpr std::string_view kToolbar3 = "Toolbar3";

// A control's design name, or a toolbar button's "<toolbar>/<key>".
struct Name {
    // Both constructors are implicit so that a braced list can mix Button results, key constants
    // and literals.
    Name(std::string_view control) : text(control) {}
    // A literal needs its own constructor: going through string_view would take two user-defined
    // conversions, which the language does not chain implicitly.
    Name(const char* control) : text(control) {}
    // Owned, not viewed, because Button joins its text in a temporary string.
    std::string text;
};

Name Button(std::string_view toolbar, std::string_view key) {
    return Name(std::string(toolbar) + "/" + std::string(key));
}

// Appends one row per name, all with the same settings. Nothing is merged or looked up, so a
// control may occur several times and the order of calls is the order of the rows.
void Set(Rows& rows, std::initializer_list<Name> names, Shown shown, Usable usable = Usable::Kept,
         bool pressed = false) {
    for (const Name& name : names) rows.push_back({name.text, shown, usable, pressed});
}

// Visibility stays as earlier rows left it. Enabling a hidden button therefore does not show it:
// kPolygon, hidden by Prelude, stays hidden in the modes that only enable it.
void Use(Rows& rows, std::initializer_list<Name> names, Usable usable) {
    Set(rows, names, Shown::Kept, usable);
}

// The baseline for every mode, including those with no function of their own. It states both what
// is hidden and what is shown, so that a control changed by the previous mode is brought back; a
// mode function then overrides what differs.
void Prelude(Rows& rows) {
    Set(rows, {Button(kToolbar2, keys::kPolygon)}, Shown::No);
    Set(rows, {editor::keys::kMnuMoveTop, editor::keys::kMnuMoveBottom, keys::kMnuDummy3}, Shown::No);
    Set(rows, {keys::kMnuSetObject, "Frame1"}, Shown::No);
    Set(rows, {"SSPanel5"}, Shown::Yes);
    Set(rows, {"SSPanel2", "SSPanel15", "Label1(1)", "Text4", "Label5"}, Shown::Yes);
    Set(rows,
        {Button(kToolbar1, keys::kMojisyu), Button(kToolbar1, keys::kHidari), Button(kToolbar1, keys::kCyuou),
         Button(kToolbar1, keys::kMigi)},
        Shown::Yes);
    Set(rows, {keys::kMnuCADFile, editor::keys::kMnuPopup, keys::kMnuPage}, Shown::Yes);
}

// The select tool: the listed buttons enabled, the others of the list disabled, kSelect pressed.
void SelectTool(Rows& rows, std::initializer_list<Name> enabled, std::initializer_list<Name> disabled) {
    Use(rows, enabled, Usable::Yes);
    Use(rows, disabled, Usable::No);
    // Added after both lists, so kSelect ends enabled and pressed whatever they hold.
    Set(rows, {Button(kToolbar2, editor::keys::kSelect)}, Shown::Kept, Usable::Yes, true);
}

// The print-form file menu: its two entries and the paper and print buttons shown and enabled.
void PrintFormFileMenu(ModeLayout& l) {
    l.fileOpenCaption = "印刷ﾌｫｰﾑを開く";
    l.fileSaveCaption = "印刷ﾌｫｰﾑを保存";
    Set(l.controls, {Button(kToolbar1, keys::kYousi), Button(kToolbar1, keys::kPrint)}, Shown::Yes,
        Usable::Yes);
}

// Shared by modes 0, 6 and 7, which differ here only in the kPers button. The palette takes the
// place of SSPanel5 in "Pane A", so SSPanel5 is hidden although Prelude showed it.
void Preview(ModeLayout& l, int16_t mode) {
    Rows& rows = l.controls;
    Set(rows,
        {Button(kToolbar3, keys::kEast), Button(kToolbar3, keys::kWest), Button(kToolbar3, keys::kNorth),
         Button(kToolbar3, keys::kSouth), Button(kToolbar3, keys::kShikichiMenseki),
         Button(kToolbar3, keys::kShikichi), Button(kToolbar3, keys::kGaiheki)},
        Shown::No);
    PrintFormFileMenu(l);
    Set(rows, {"Command2"}, Shown::No);
    // Written in both cases, because a Kept row would leave the button as the previous mode had
    // it. Mode 6 gives Yes; modes 0 and 7 give No.
    Set(rows, {Button(kToolbar3, editor::keys::kPers)}, mode == 6 ? Shown::Yes : Shown::No);
    l.caption = "印刷プレビュー";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(
        rows,
        {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
         Button(kToolbar2, keys::kBox), Button(kToolbar2, keys::kPolygon), Button(kToolbar2, keys::kString)},
        {Button(kToolbar2, keys::kShikichi)});
    // Only SSPanel4 stays shown from this row, since a later row hides Toolbar3 again.
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::Yes);
    l.paneD = "SSPanel7";
    Set(rows, {"picPalette"}, Shown::Yes);
    l.paneA = "picPalette";
    // Replaces the default width of 765 to make room for the palette.
    l.paneAWidth = 2729.764;
    Set(rows, {"SSPanel5", "StatusBar1", "SSPanel1", "Toolbar3"}, Shown::No);
    Set(rows, {keys::kMnuPage, editor::keys::kMnuShikichi}, Shown::No);
    Set(rows, {keys::kMnuHaichi}, Shown::Yes);
    Set(rows, {"SSRibbon1(9)"}, Shown::No);
    l.paletteImages = true;
    l.previewPalette = true;
}

// Serves modes 1 and 5. Text and site buttons, the character buttons of Toolbar1, paper and print
// are all disabled, which leaves select, line, box and polygon as the usable drawing tools.
void BihinEdit(ModeLayout& l) {
    Rows& rows = l.controls;
    Set(rows, {keys::kMnuPage}, Shown::No);
    l.caption = "備品図編集";
    l.toolbar1Left = 30;
    Set(rows, {"Combo3"}, Shown::No);
    Use(rows,
        {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
         Button(kToolbar2, keys::kBox)},
        Usable::Yes);
    // Shown as well as enabled, because Prelude hid this button; an enabling row alone would leave
    // it invisible.
    Set(rows, {Button(kToolbar2, keys::kPolygon)}, Shown::Yes, Usable::Yes);
    Set(rows, {editor::keys::kMnuMoveTop, editor::keys::kMnuMoveBottom, keys::kMnuDummy3}, Shown::Yes);
    // The enabled list is empty because the rows above already enabled the tools; the call is
    // still needed to press kSelect.
    SelectTool(rows, {}, {Button(kToolbar2, keys::kString), Button(kToolbar2, keys::kShikichi)});
    l.fileOpenCaption = "備品図を開く";
    l.fileSaveCaption = "備品図を保存";
    Use(rows, {Button(kToolbar1, keys::kYousi), Button(kToolbar1, keys::kPrint)}, Usable::No);
    Use(rows,
        {Button(kToolbar1, keys::kMojisyu), Button(kToolbar1, keys::kHidari), Button(kToolbar1, keys::kCyuou),
         Button(kToolbar1, keys::kMigi)},
        Usable::No);
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::No);
    l.sheetPanelInPaneC = true;
}

// Starts from the same rows as Haichi and then narrows them. Several controls are set twice on
// purpose of order: Combo3 goes from enabled to disabled, and SSPanel4 from shown to hidden, so
// the later rows must stay below the earlier ones.
void Shikichi(ModeLayout& l) {
    Rows& rows = l.controls;
    l.caption = "敷地図";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(rows,
               {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
                Button(kToolbar2, keys::kBox), Button(kToolbar2, keys::kPolygon),
                Button(kToolbar2, keys::kString), Button(kToolbar2, keys::kShikichi)},
               {});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::Yes);
    l.sheetPanelInPaneC = true;
    Set(rows,
        {keys::kMnuPage, keys::kMnuHaichi, editor::keys::kMnuPopup, keys::kMnuCADOpen, keys::kMnuCADSave,
         keys::kMnuDummy001, keys::kMnuCADdummy0, keys::kMnuCADOpenTemplate},
        Shown::No);
    Set(rows, {editor::keys::kMnuShikichi}, Shown::Yes);
    Use(rows, {"Combo3"}, Usable::No);
    // Undoes most of the SelectTool call above: of the drawing tools it enabled, kSelect and
    // kShikichi remain usable.
    Use(rows,
        {Button(kToolbar2, editor::keys::kLine), Button(kToolbar2, keys::kBox),
         Button(kToolbar2, keys::kPolygon), Button(kToolbar2, keys::kString), Button(kToolbar2, keys::kLib)},
        Usable::No);
    // One range name stands for many buttons, so this row must come before the one that shows
    // kPrint and kYousi. In the other order it would hide either of them that lies within the
    // range.
    Set(rows, {kToolbar1UpToUndo}, Shown::No);
    // SSPanel2 and SSPanel15 were shown by Prelude and SSPanel4 a few rows up; Toolbar3 is not
    // named here and stays shown.
    Set(rows, {"SSPanel2", "SSPanel15", "SSPanel4"}, Shown::No);
    Set(rows, {Button(kToolbar1, keys::kPrint), Button(kToolbar1, keys::kYousi)}, Shown::Yes);
    Set(rows,
        {editor::keys::kMnuCopy,
         keys::kMnuCut,
         keys::kMnuPaste,
         keys::kMnuPasteClip,
         editor::keys::kMnuRevCopy,
         keys::kMnuScale,
         editor::keys::kMnuDispSunpou,
         keys::kMnuDispToorisin,
         keys::kMnuDispGaikou,
         keys::kMnuStrEditObject,
         keys::kMnuStrVPos,
         keys::kMnuMarume,
         keys::kMnuLine2Poly,
         keys::kMnuRecordLibrary,
         keys::kMnuDataCheck,
         keys::kMnuDummy12,
         keys::kMnuDummy11,
         keys::kMnuDummy2,
         keys::kMnuDummy3,
         keys::kMnuDummy4},
        Shown::No);
    // The setback guides are reached from the site plan's edit menu.
    Set(rows, {keys::kMnuKoutaiKyori}, Shown::Yes);
}

// Has all six listed tools enabled, the site button included, and sets a bottom bar of its own.
// kPolygon is enabled but keeps the hidden state from Prelude.
void Haichi(ModeLayout& l) {
    Rows& rows = l.controls;
    l.caption = "配置図";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(rows,
               {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
                Button(kToolbar2, keys::kBox), Button(kToolbar2, keys::kPolygon),
                Button(kToolbar2, keys::kString), Button(kToolbar2, keys::kShikichi)},
               {});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::Yes);
    l.paneD = "SSPanel8";
}

// Text and site tools are disabled and the scale list Combo3 is hidden, so the toolbar moves left
// from the default 1590 to 30.
void TateguPattern(ModeLayout& l) {
    Rows& rows = l.controls;
    Set(rows, {keys::kMnuPage}, Shown::No);
    l.caption = "建具パターンエディタ";
    l.toolbar1Left = 30;
    Set(rows, {"Combo3"}, Shown::No);
    SelectTool(rows,
               {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
                Button(kToolbar2, keys::kBox), Button(kToolbar2, keys::kPolygon)},
               {Button(kToolbar2, keys::kString), Button(kToolbar2, keys::kShikichi)});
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
        {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
         Button(kToolbar2, keys::kBox), Button(kToolbar2, keys::kPolygon), Button(kToolbar2, keys::kString)},
        {Button(kToolbar2, keys::kShikichi)});
    Set(rows, {"SSPanel10"}, Shown::Yes);
    l.paneD = "SSPanel10";
    // The bottom bar is shown but disabled along with Toolbar5; nothing in this layout enables
    // them again.
    Use(rows, {"Toolbar5", "SSPanel10"}, Usable::No);
    l.seinouButtons = true;
}

void PrintForm(ModeLayout& l) {
    Rows& rows = l.controls;
    l.caption = "印刷フォームエディタ";
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(rows,
               {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
                Button(kToolbar2, keys::kBox), Button(kToolbar2, keys::kString)},
               {Button(kToolbar2, keys::kShikichi)});
    // Shown without a word on its enabled state: kPolygon is in neither list above, so it keeps
    // the state it had.
    Set(rows, {Button(kToolbar2, keys::kPolygon)}, Shown::Yes);
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::No);
    l.paneD = "SSPanel13";
    // Reverses the Prelude row that hid these three entries; kMnuSetObject below is reversed in
    // the same way.
    Set(rows, {editor::keys::kMnuMoveTop, editor::keys::kMnuMoveBottom, keys::kMnuDummy3}, Shown::Yes);
    Set(rows, {keys::kMnuSetObject}, Shown::Yes);
    l.gridPitchText = "1.25";
}

// Sets no caption, so ChangeFormStyle keeps the one PlainSteps stored in BaseCaption.
void Plain(ModeLayout& l) {
    Rows& rows = l.controls;
    Set(rows, {"Combo3"}, Shown::Yes, Usable::Yes);
    SelectTool(
        rows,
        {Button(kToolbar2, editor::keys::kSelect), Button(kToolbar2, editor::keys::kLine),
         Button(kToolbar2, keys::kBox), Button(kToolbar2, keys::kPolygon), Button(kToolbar2, keys::kString)},
        {Button(kToolbar2, keys::kShikichi)});
    Set(rows, {"Toolbar3", "SSPanel4"}, Shown::No);
    l.paneD = "SSPanel12";
}

// Mostly takes back what Prelude showed, leaving Frame1 in view. SelectTool is not called, so the
// Toolbar2 buttons get no rows beyond the hidden kPolygon.
void SeinouSheetRun(ModeLayout& l, bool debugMode) {
    Rows& rows = l.controls;
    l.caption = "性能シート";
    l.toolbar1Left = 30;
    Set(rows,
        {"Combo3", "Toolbar3", "SSPanel4", keys::kMnuCADFile, editor::keys::kMnuPopup, keys::kMnuPage,
         "SSPanel5"},
        Shown::No);
    Set(rows,
        {Button(kToolbar1, keys::kMojisyu), Button(kToolbar1, keys::kHidari), Button(kToolbar1, keys::kCyuou),
         Button(kToolbar1, keys::kMigi)},
        Shown::No);
    Set(rows, {"SSPanel2", "SSPanel15", "Label1(1)", "Text4", "Label5"}, Shown::No);
    Set(rows, {"Frame1"}, Shown::Yes);
    l.frame1AtSp3 = true;
    // Without the debug switch no row is added, so these buttons stay as they were; they are not
    // hidden here.
    if (debugMode)
        Set(rows,
            {Button(kToolbar1, keys::kEdit), Button(kToolbar1, keys::kSave), Button(kToolbar1, keys::kObjID),
             Button(kToolbar1, keys::kCons), Button(kToolbar1, keys::kRule)},
            Shown::Yes, Usable::Yes);
    // With SSPanel5 hidden above, "Pane A" is left without a control and narrowed from 765 to 30.
    l.paneA = "";
    l.paneAWidth = 30;
    l.sheetPanelInPaneC = true;
    Set(rows, {editor::keys::kMnuMoveTop, editor::keys::kMnuMoveBottom, keys::kMnuDummy3}, Shown::Yes);
    Set(rows, {keys::kMnuSetObject}, Shown::Yes);
}

}  // namespace

// Works from its two arguments alone, so the caller may add rows to the result before applying it,
// as SeinouDiagSteps does. For mode 2, for example, the rows are those of Prelude followed by
// those of Shikichi.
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
        // An unlisted number is not an error: the result holds the Prelude rows and the default
        // fields.
        default:
            break;
    }
    return l;
}

}  // namespace sheet_editor

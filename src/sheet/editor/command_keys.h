/*
 * Holds the object names by which the sheet window's actions, menus and labels are named and found
 * again. cad_form.cpp turns a constant into a QString with QtName, sets it with setObjectName, and
 * later passes the same constant to findChild or compares it with a clicked action's name. The two
 * ends therefore meet through the text, not through the constant's name: a changed value still
 * compiles, but code that holds the old text elsewhere finds nothing. Inside namespace
 * sheet_editor a plain keys:: means this list, so the plan window's constants have to be written
 * editor::keys::.
 */
#pragma once

// The sheet window's own toolbar buttons, menu items and floor buttons: one constant a key. Keys the
// plan window names too are editor/command_keys.h's.

#include <string_view>

namespace sheet_editor::keys {

// Toolbar buttons (the action's object name) and the status bar's message box.
inline constexpr std::string_view k1F = "k1F";
inline constexpr std::string_view k2F = "k2F";
inline constexpr std::string_view k3F = "k3F";
inline constexpr std::string_view kBack = "kBack";
inline constexpr std::string_view kBox = "kBox";
inline constexpr std::string_view kC1F = "kC1F";
inline constexpr std::string_view kC2F = "kC2F";
inline constexpr std::string_view kC3F = "kC3F";
inline constexpr std::string_view kCons = "kCons";
inline constexpr std::string_view kCyuou = "kCyuou";
inline constexpr std::string_view kEast = "kEast";
inline constexpr std::string_view kEdit = "kEdit";
inline constexpr std::string_view kFit = "kFit";
inline constexpr std::string_view kGaiheki = "kGaiheki";
inline constexpr std::string_view kGroup = "kGroup";
inline constexpr std::string_view kHidari = "kHidari";
inline constexpr std::string_view kJ1F = "kJ1F";
inline constexpr std::string_view kJ2F = "kJ2F";
inline constexpr std::string_view kJ3F = "kJ3F";
inline constexpr std::string_view kK1F = "kK1F";
inline constexpr std::string_view kK2F = "kK2F";
inline constexpr std::string_view kK3F = "kK3F";
inline constexpr std::string_view kLib = "kLib";
inline constexpr std::string_view kLineType = "kLineType";
inline constexpr std::string_view kMigi = "kMigi";
inline constexpr std::string_view kMojisyu = "kMojisyu";
inline constexpr std::string_view kMsg = "kMsg";
inline constexpr std::string_view kNext = "kNext";
inline constexpr std::string_view kNorth = "kNorth";
inline constexpr std::string_view kObjID = "kObjID";
inline constexpr std::string_view kOption = "kOption";
inline constexpr std::string_view kPolygon = "kPolygon";
inline constexpr std::string_view kPrint = "kPrint";
inline constexpr std::string_view kRule = "kRule";
inline constexpr std::string_view kS1F = "kS1F";
inline constexpr std::string_view kS2F = "kS2F";
inline constexpr std::string_view kS3F = "kS3F";
// CADForm::ButtonClick compares a clicked button's object name with this and goes to
// CadFileSaveAs, so Toolbar1Click does not receive it. If the value and the button's name part
// ways, the click falls through to Toolbar1Click instead.
inline constexpr std::string_view kSave = "kSave";
inline constexpr std::string_view kShikichi = "kShikichi";
inline constexpr std::string_view kShikichiMenseki = "kShikichiMenseki";
inline constexpr std::string_view kSouth = "kSouth";
inline constexpr std::string_view kSp1 = "kSp1";
inline constexpr std::string_view kSp3 = "kSp3";
inline constexpr std::string_view kString = "kString";
inline constexpr std::string_view kT1F = "kT1F";
inline constexpr std::string_view kT2F = "kT2F";
inline constexpr std::string_view kT3F = "kT3F";
inline constexpr std::string_view kWest = "kWest";
inline constexpr std::string_view kYousi = "kYousi";

// Menus and menu items.
inline constexpr std::string_view kMnuCADdummy0 = "mnuCADdummy0";
inline constexpr std::string_view kMnuCADFile = "mnuCADFile";
inline constexpr std::string_view kMnuCADOpen = "mnuCADOpen";
inline constexpr std::string_view kMnuCADOpenTemplate = "mnuCADOpenTemplate";
inline constexpr std::string_view kMnuCADSave = "mnuCADSave";
inline constexpr std::string_view kMnuChange100 = "mnuChange100";
inline constexpr std::string_view kMnuChange150 = "mnuChange150";
inline constexpr std::string_view kMnuChange200 = "mnuChange200";
inline constexpr std::string_view kMnuChange250 = "mnuChange250";
inline constexpr std::string_view kMnuChange50 = "mnuChange50";
inline constexpr std::string_view kMnuChange75 = "mnuChange75";
inline constexpr std::string_view kMnuCut = "mnuCut";
// The CADForm constructor looks this action up after the edit menu is built and shows it only when
// DebugMode is set. If the lookup finds no action, nothing happens, so a changed value would leave
// the item's visibility as BuildMenus set it.
inline constexpr std::string_view kMnuDataCheck = "mnuDataCheck";
inline constexpr std::string_view kMnuDispGaikou = "mnuDispGaikou";
inline constexpr std::string_view kMnuDispHasira = "mnuDispHasira";
inline constexpr std::string_view kMnuDispToorisin = "mnuDispToorisin";
inline constexpr std::string_view kMnuDummy001 = "mnuDummy001";
inline constexpr std::string_view kMnuDummy11 = "mnuDummy11";
inline constexpr std::string_view kMnuDummy12 = "mnuDummy12";
inline constexpr std::string_view kMnuDummy2 = "mnuDummy2";
inline constexpr std::string_view kMnuDummy3 = "mnuDummy3";
inline constexpr std::string_view kMnuDummy4 = "mnuDummy4";
// The fill pair is checkable, and the check marks are set anew from CurFillOn on each opening of
// the menu: true checks mnuFillOn, false checks mnuFillOff.
inline constexpr std::string_view kMnuFillOff = "mnuFillOff";
inline constexpr std::string_view kMnuFillOn = "mnuFillOn";
inline constexpr std::string_view kMnuHaichi = "mnuHaichi";
// Here the text has an underscore that the constant's name lacks: kMnuHaichiGazouFile stands for
// "mnuHaichi_GazouFile". The same holds for the next two, so search for the text, not the
// constant, when tracing a name met at run time.
inline constexpr std::string_view kMnuHaichiGazouFile = "mnuHaichi_GazouFile";
inline constexpr std::string_view kMnuHaichiMensekiHyou = "mnuHaichi_MensekiHyou";
inline constexpr std::string_view kMnuHaichiShikichi = "mnuHaichi_Shikichi";
inline constexpr std::string_view kMnuKoutaiKyori = "mnuKoutaiKyori";
inline constexpr std::string_view kMnuLine2Poly = "mnuLine2Poly";
inline constexpr std::string_view kMnuMarume = "mnuMarume";
inline constexpr std::string_view kMnuPage = "mnuPage";
// ShowPageList adds the entry's number in brackets, so the second entry is called "mnuPageList(1)"
// and a search for the bare text does not find it. The entries are made anew on each showing,
// which means a pointer to one must not be kept.
inline constexpr std::string_view kMnuPageList = "mnuPageList";
inline constexpr std::string_view kMnuPaste = "mnuPaste";
inline constexpr std::string_view kMnuPasteClip = "mnuPasteClip";
inline constexpr std::string_view kMnuPopup = "mnuPopup";
inline constexpr std::string_view kMnuPopPageSel = "mnuPopPageSel";
inline constexpr std::string_view kMnuPopupFillMenu = "mnuPopupFillMenu";
inline constexpr std::string_view kMnuRecordLibrary = "mnuRecordLibrary";
inline constexpr std::string_view kMnuScale = "mnuScale";
inline constexpr std::string_view kMnuSetObject = "mnuSetObject";
inline constexpr std::string_view kMnuStrEditObject = "mnuStrEditObject";
inline constexpr std::string_view kMnuStrVPos = "mnuStrVPos";

// The edit menu's items of its own commands.
inline constexpr std::string_view kMnuAnchor = "mnuAnchor";
inline constexpr std::string_view kMnuDelete = "mnuDelete";
inline constexpr std::string_view kMnuGrouping = "mnuGrouping";
inline constexpr std::string_view kMnuLoadImage = "mnuLoadImage";
inline constexpr std::string_view kMnuRevCopyDown = "mnuRevCopyDown";
inline constexpr std::string_view kMnuRevCopyLeft = "mnuRevCopyLeft";
inline constexpr std::string_view kMnuRevCopyRight = "mnuRevCopyRight";
inline constexpr std::string_view kMnuRevCopyUp = "mnuRevCopyUp";
inline constexpr std::string_view kMnuRotation = "mnuRotation";
inline constexpr std::string_view kMnuSelectAll = "mnuSelectAll";
inline constexpr std::string_view kMnuStrVBtm = "mnuStrVBtm";
inline constexpr std::string_view kMnuStrVMid = "mnuStrVMid";
inline constexpr std::string_view kMnuStrVTop = "mnuStrVTop";
inline constexpr std::string_view kMnuUngroup = "mnuUngroup";

// The file menu's close entry (sheet/editor/forms/cad_form_files.cpp).
inline constexpr std::string_view kMnuCADClose = "mnuCADClose";

}  // namespace sheet_editor::keys

// The layer information window's command (sheet/editor/forms/cad_info_command.cpp).
namespace sheet_editor::keys {
// The namespace is opened a second time, so this constant shares one scope with those above and
// its name must differ from theirs. The "_Click" ending belongs to the text as well as to the
// name.
inline constexpr std::string_view kMnuDebugCad_Click = "mnuDebugCad_Click";
}  // namespace sheet_editor::keys

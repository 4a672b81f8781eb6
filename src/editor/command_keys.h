#pragma once

// The keys by which the plan window's toolbar, menus and popups, the editor and the registry name a
// command, a step or a mode that more than one layer knows: one constant a key, grouped by the owner
// that registers or answers it.

#include <string_view>

namespace editor::keys {

// The plan window's toolbar, menus and popups, and the editor's core commands.
inline constexpr std::string_view kAreaZoom = "kAreaZoom";
inline constexpr std::string_view kDelete = "kDelete";
inline constexpr std::string_view kInputRoom = "kInputRoom";
inline constexpr std::string_view kLine = "kLine";
inline constexpr std::string_view kLineC = "kLineC";
inline constexpr std::string_view kMnuEditRoomName = "mnuEditRoomName";
inline constexpr std::string_view kMnuPopupEdit = "mnuPopupEdit";
inline constexpr std::string_view kMnuPopupGaikouEdit = "mnuPopupGaikouEdit";
inline constexpr std::string_view kMnuPopupKabeEdit = "mnuPopupKabeEdit";
inline constexpr std::string_view kMnuPopupTateguEdit = "mnuPopupTateguEdit";
inline constexpr std::string_view kMnuPopupYaneEdit = "mnuPopupYaneEdit";
inline constexpr std::string_view kMnuRedo = "mnuRedo";
inline constexpr std::string_view kMnuUndo2 = "mnuUndo2";
inline constexpr std::string_view kRedo = "kRedo";
inline constexpr std::string_view kSelect = "kSelect";
inline constexpr std::string_view kSunpou = "kSunpou";
inline constexpr std::string_view kUndo = "kUndo";
inline constexpr std::string_view kZoomDown = "kZoomDown";
inline constexpr std::string_view kZoomUp = "kZoomUp";

// Named by the plan window and the sheet window alike.
inline constexpr std::string_view kEnd = "kEnd";
inline constexpr std::string_view kMnuCopy = "mnuCopy";
inline constexpr std::string_view kMnuDispSunpou = "mnuDispSunpou";
inline constexpr std::string_view kMnuMoveBottom = "mnuMoveBottom";
inline constexpr std::string_view kMnuMoveTop = "mnuMoveTop";
inline constexpr std::string_view kMnuPopup = "mnuPopup";
inline constexpr std::string_view kMnuRevCopy = "mnuRevCopy";
inline constexpr std::string_view kMnuShikichi = "mnuShikichi";
inline constexpr std::string_view kPers = "kPers";
// The placed parts and exterior areas shown in, or hidden from, the 3-D model (the sheet options).
inline constexpr std::string_view kShowGaikou3D = "ShowGaikou3D";
inline constexpr std::string_view kHideGaikou3D = "HideGaikou3D";

// Registered or answered by design_summary/.
inline constexpr std::string_view kMnuSaveBukkenSheet = "mnuSaveBukkenSheet";
inline constexpr std::string_view kMnuSekkeiGaiyou = "mnuSekkeiGaiyou";
inline constexpr std::string_view kShowDesignSummary = "ShowDesignSummary";

// Registered or answered by elements/annotations/.
inline constexpr std::string_view kChangeSunpouValue = "ChangeSunpouValue";
inline constexpr std::string_view kClearHojyoSelect = "ClearHojyoSelect";
inline constexpr std::string_view kHojyosen = "kHojyosen";
inline constexpr std::string_view kMnuPopupHojyoEdit = "mnuPopupHojyoEdit";
inline constexpr std::string_view kText = "kText";

// Registered or answered by elements/fittings/.
inline constexpr std::string_view kInitTateguSheets = "InitTateguSheets";
inline constexpr std::string_view kInputMode = "input";
inline constexpr std::string_view kInputTategu = "kInputTategu";
inline constexpr std::string_view kModifyTategu = "ModifyTategu";

// Registered or answered by elements/placed_parts/.
inline constexpr std::string_view kCmdChangeBihin = "CmdChangeBihin";
inline constexpr std::string_view kCmdGaikouBoxInput = "CmdGaikouBoxInput";
inline constexpr std::string_view kGaikou = "kGaikou";
inline constexpr std::string_view kInitBihinCatalog = "InitBihinCatalog";
inline constexpr std::string_view kInputBihin = "kInputBihin";
inline constexpr std::string_view kInputHoui = "kInputHoui";
inline constexpr std::string_view kLoadBihinIni = "LoadBihinIni";

// Registered or answered by elements/roofs/.
inline constexpr std::string_view kInputYane = "kInputYane";
inline constexpr std::string_view kRemakeAllYane = "RemakeAllYane";

// Registered or answered by elements/rooms/.
inline constexpr std::string_view kArcMode = "arc";
inline constexpr std::string_view kBoxMode = "box";
inline constexpr std::string_view kChangeRoomAttr = "ChangeRoomAttr";
inline constexpr std::string_view kCmdRoomConnect = "CmdRoomConnect";
inline constexpr std::string_view kDelkabeMode = "delkabe";
inline constexpr std::string_view kDivideMode = "divide";
inline constexpr std::string_view kEditRoomName = "EditRoomName";
inline constexpr std::string_view kMnuHeyaZokusei = "mnuHeyaZokusei";
inline constexpr std::string_view kMnuJyousuSettei = "mnuJyousuSettei";
inline constexpr std::string_view kPolygonMode = "polygon";
inline constexpr std::string_view kSetRoomSizeDisp = "SetRoomSizeDisp";
inline constexpr std::string_view kWriteMensekiTable = "WriteMensekiTable";

// Registered or answered by elements/stairs/.
inline constexpr std::string_view kEditKaidan = "EditKaidan";
inline constexpr std::string_view kInputKaidan = "kInputKaidan";

// Registered or answered by elements/walls/.
inline constexpr std::string_view kCmdChangeKabeAttr = "CmdChangeKabeAttr";
inline constexpr std::string_view kInputKabe = "kInputKabe";
inline constexpr std::string_view kKabeatu = "kKabeatu";

// Registered or answered by peers/.
inline constexpr std::string_view kKibiroi = "kKibiroi";
inline constexpr std::string_view kMneHelpMokuji = "mneHelpMokuji";
inline constexpr std::string_view kMnuHelpCmd = "mnuHelpCmd";
inline constexpr std::string_view kMnuHelpKeyword = "mnuHelpKeyword";
inline constexpr std::string_view kMnuToTavrinHome = "mnuToTavrinHome";

// Registered or answered by print/.
inline constexpr std::string_view kBitmap = "kBitmap";
inline constexpr std::string_view kCalcZumenExtents = "CalcZumenExtents";
inline constexpr std::string_view kMnuCopytoWMF_Click = "mnuCopytoWMF_Click";
inline constexpr std::string_view kMnuPrinterConf_Click = "mnuPrinterConf_Click";

// Registered or answered by sheet/editor/.
inline constexpr std::string_view kPreview = "kPreview";

// Registered or answered by threed/scene_assembly/: the perspective build, which kPers runs.
inline constexpr std::string_view kMake3DScene = "Make3DScene";
// The Option menu's "ﾃｸｽﾁｬ設定": the initial-textures dialog.
inline constexpr std::string_view kMnuPersSetting = "mnuPersSetting";

// Registered or answered by underlay/: the Edit menu's items, the underlay editor's start commands.
inline constexpr std::string_view kMnuEdit_Shitaes_0 = "mnuEdit_Shitaes_0";
inline constexpr std::string_view kMnuEdit_Shitaes_1 = "mnuEdit_Shitaes_1";

// Named by the palettes of more than one subsystem.
inline constexpr std::string_view kSelectMode = "select";

}  // namespace editor::keys

/*
 * Holds the edit menu's rows, works out which of them are enabled and checked, and runs the chosen
 * command. The opening pass counts the selected entries of the current layer, writes defaults,
 * then lets narrower passes for a lone text, object or group overwrite them, so the last write for
 * a key wins. A click is looked up in a key-to-function table, whose sheet-changing commands hand
 * a lambda to ChangeSheet and then redraw. Pasting from the system clipboard has its own entry
 * point and saves its undo point itself.
 */
#include "sheet/editor/sheet_edit_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "sheet/documents/text_dialog.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_change.h"
#include "sheet/editor/sheet_clip.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_marume.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_style_edits.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_delete_order.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_layer_check.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_mirror.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_fit.h"
#include "sheet/engine/sheet_text_surface_qt.h"
#include "sheet/engine/sheet_tracer.h"
#include "sheet/engine/sheet_transform.h"

namespace sheet_editor {
namespace {

namespace ek = editor::keys;

// Group attribute codes the pass looks for.
constexpr int16_t kMenuSiteBoundaryGroup = 1;
// The group whose area entry carries the figure attribute that MenuFigureGroupPass takes apart.
constexpr int16_t kMenuFigureGroup = 8;
// A figure frame's attribute: its kind, its scale code and its display bits.
constexpr int16_t kMenuFigKindMask = 0x1F;
// Kinds 10 to 12 are the ones for which MenuFigureGroupPass enables the display items.
constexpr int16_t kMenuFigPlanFirst = 10;
constexpr int16_t kMenuFigPlanLast = 12;
// Kinds 13 to 16 get the scale submenu only while the plan's 3D model is ready and has planes.
constexpr int16_t kMenuFigElevationFirst = 13;
constexpr int16_t kMenuFigElevationLast = 16;
// Kind 17 leaves the figure pass early, so its scale submenu stays disabled.
constexpr int16_t kMenuFigPerspective = 17;
// Never checked for the elevation kinds, even when the attribute holds it.
constexpr int16_t kMenuScaleCode75 = 4;
// 1440 twips to the inch over 72 points to the inch.
constexpr double kPasteTwipsPerPoint = 20;
constexpr double kPasteTwipsPerInch = 1440;
// 1 / 0.0254, to turn an image's dots per metre into dots per inch.
constexpr double kPasteInchesPerMetre = 39.37007874015748;
// Used when the image reports no positive resolution, which also keeps the division in the twips
// conversion away from zero.
constexpr double kPasteScreenDpi = 96;
// The palette's select tool.
constexpr std::string_view kSelectRibbonKey = "SSRibbon1(0)";

// The fields are positional: key, caption, parent, shortcut, shown, debugOnly, separator,
// separatorKey. A row that sets a later flag must therefore spell out those before it, as the data
// check does with true, true for shown and debugOnly. A submenu's own row has to stay ahead of the
// rows naming it as parent.
constexpr std::array kMenuItems{
    EditMenuItem{keys::kMnuDelete, "削除", {}, "Del", true, false, true, keys::kMnuDummy12},
    EditMenuItem{keys::kMnuCut, "切り取り", {}, {}, true},
    EditMenuItem{ek::kMnuCopy, "コピー", {}, {}, true},
    EditMenuItem{keys::kMnuPaste, "貼り付け", {}, {}, true},
    EditMenuItem{keys::kMnuPasteClip, "貼り付け(&P)", {}, "Ctrl+P", true},
    EditMenuItem{keys::kMnuSelectAll, "全てを選択(&A)", {}, "Ctrl+A", true, false, true, keys::kMnuDummy11},
    EditMenuItem{ek::kMnuRevCopy, "反転複製", {}, {}, true},
    EditMenuItem{keys::kMnuRevCopyUp, "上へ", ek::kMnuRevCopy, {}, true},
    EditMenuItem{keys::kMnuRevCopyDown, "下へ", ek::kMnuRevCopy, {}, true},
    EditMenuItem{keys::kMnuRevCopyRight, "右へ", ek::kMnuRevCopy, {}, true},
    EditMenuItem{keys::kMnuRevCopyLeft, "左へ", ek::kMnuRevCopy, {}, true},
    EditMenuItem{keys::kMnuScale, "縮尺", {}, {}, true},
    EditMenuItem{keys::kMnuChange50, "1/50", keys::kMnuScale, {}, true},
    EditMenuItem{keys::kMnuChange75, "1/75", keys::kMnuScale, {}, true},
    EditMenuItem{keys::kMnuChange100, "1/100", keys::kMnuScale, {}, true},
    EditMenuItem{keys::kMnuChange150, "1/150", keys::kMnuScale, {}, true},
    EditMenuItem{keys::kMnuChange200, "1/200", keys::kMnuScale, {}, true},
    EditMenuItem{keys::kMnuChange250, "1/250", keys::kMnuScale, {}, true},
    EditMenuItem{ek::kMnuDispSunpou, "自動寸法", {}, {}, true},
    EditMenuItem{keys::kMnuDispToorisin, "通り芯", {}, {}, false},
    EditMenuItem{keys::kMnuDispGaikou, "外構", {}, {}, true},
    // Only a new figure sets the column bit.
    EditMenuItem{keys::kMnuDispHasira, "柱", {}, {}, false},
    EditMenuItem{keys::kMnuSetObject, "ｵﾌﾞｼﾞｪｸﾄ設定...", {}, {}, false, false, true},
    EditMenuItem{keys::kMnuStrEditObject, "文字編集...", {}, {}, true},
    EditMenuItem{keys::kMnuStrVPos, "文字縦位置", {}, {}, true},
    EditMenuItem{keys::kMnuStrVTop, "上", keys::kMnuStrVPos, {}, true},
    EditMenuItem{keys::kMnuStrVMid, "中央", keys::kMnuStrVPos, {}, true},
    EditMenuItem{keys::kMnuStrVBtm, "下", keys::kMnuStrVPos, {}, true},
    EditMenuItem{keys::kMnuRotation, "回転", {}, {}, true},
    EditMenuItem{keys::kMnuKoutaiKyori, "後退距離設定", {}, {}, false},
    EditMenuItem{keys::kMnuAnchor, "配置基準点", {}, {}, false},
    EditMenuItem{keys::kMnuMarume, "角丸め", {}, {}, true},
    EditMenuItem{keys::kMnuLine2Poly, "面作成", {}, {}, true, false, true, keys::kMnuDummy2},
    EditMenuItem{keys::kMnuGrouping, "グループ化", {}, {}, true},
    EditMenuItem{keys::kMnuUngroup, "グループ解除", {}, {}, true, false, true, keys::kMnuDummy4},
    EditMenuItem{ek::kMnuMoveTop, "最前面へ移動", {}, {}, false},
    EditMenuItem{ek::kMnuMoveBottom, "最背面へ移動", {}, {}, false, false, true, keys::kMnuDummy3},
    EditMenuItem{keys::kMnuLoadImage, "画像を貼り付け", {}, {}, false, false, true},
    EditMenuItem{keys::kMnuRecordLibrary, "図形ライブラリ登録", {}, {}, true},
    EditMenuItem{keys::kMnuDataCheck, "データチェック", {}, {}, true, true},
};

// Pairs the four-bit scale code of a figure's attribute with the menu item that shows it.
struct MenuScaleCheck {
    int16_t code;
    std::string_view key;
};
// Codes are not in order of scale: 4 is 1/75 and 15 is 1/50. A code without a row here, such as 5,
// leaves the whole submenu unchecked.
constexpr std::array kMenuScaleChecks{
    MenuScaleCheck{0, keys::kMnuChange100}, MenuScaleCheck{1, keys::kMnuChange150},
    MenuScaleCheck{2, keys::kMnuChange200}, MenuScaleCheck{3, keys::kMnuChange250},
    MenuScaleCheck{4, keys::kMnuChange75},  MenuScaleCheck{15, keys::kMnuChange50},
};

// Pairs a display item with the attribute bit that says whether it is on.
struct MenuDisplayCheck {
    std::string_view key;
    int16_t bit;
};
// These bits lie above the kind (0x1F) and the scale code (0x1E0), so the three parts of the
// attribute can be read independently.
constexpr std::array kMenuDisplayChecks{
    MenuDisplayCheck{keys::kMnuDispGaikou, 0x400},
    MenuDisplayCheck{ek::kMnuDispSunpou, 0x800},
    MenuDisplayCheck{keys::kMnuDispToorisin, 0x2000},
    MenuDisplayCheck{keys::kMnuDispHasira, 0x4000},
};

void MenuRedraw(SheetPointerWindow& pw) {
    RedrawOrLog(pw.window, "edit menu redraw");
}

// The mark is rebuilt before the redraw so that the picture drawn already matches the changed
// selection.
void MenuRemade(SheetPointerWindow& pw) {
    RemakeSelectMark(pw);
    MenuRedraw(pw);
}

// A current layer the table does not hold counts as empty, so loops over the entries simply do not
// run.
int16_t MenuEntryCount(const model::SheetStore& store) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return 0;
    return store.LayerTable.At(store.CurSheetLayer).Count;
}

// Null for a missing layer or an index outside it, so callers can pass a search result on without
// checking it first. The pointer goes into the layer's Ops and should not be kept across a change
// to the sheet.
const model::SheetOp* MenuEntry(const model::SheetStore& store, int32_t i) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return nullptr;
    const model::SheetLayer& layer = store.LayerTable.At(store.CurSheetLayer);
    // Both limits are tested because Count is stored apart from the vector and could exceed its
    // size.
    if (i < 0 || i >= layer.Count || static_cast<size_t>(i) >= layer.Ops.size()) return nullptr;
    return &layer.Ops[static_cast<size_t>(i)];
}

bool MenuLive(const model::SheetOp& op) {
    return !op.IsDeleted();
}
// A deleted entry does not count as selected even if its selected bit is still set.
bool MenuSelected(const model::SheetOp& op) {
    return MenuLive(op) && (op.OpFlags & model::kSheetOpSelected) != 0;
}

// MenuSelected top-level entries (a group once) and selected outermost groups.
void CountMenuSelection(const model::SheetStore& store, int16_t& s, int16_t& g, int32_t& firstGroup) {
    s = 0;
    g = 0;
    firstGroup = -1;
    const int16_t n = MenuEntryCount(store);
    for (int32_t i = 0; i < n; ++i) {
        const model::SheetOp* op = MenuEntry(store, i);
        if (op == nullptr || !MenuSelected(*op)) continue;
        ++s;
        if (op->OpCode == model::SheetOpGroup) {
            ++g;
            if (firstGroup < 0) firstGroup = i;
            const sheet::SheetRange r =
                sheet::GetSheetGroupRange(store, model::SheetEntryIndex{static_cast<int16_t>(i)});
            // Jumps to the group's last entry so its members and inner groups are not counted
            // again. A group at 3 with a range of 4 entries sets i to 6, and the loop goes on at
            // 7. The max keeps i from moving backwards, which would loop forever on an empty
            // range.
            i = std::max<int32_t>(i, r.first + r.count - 1);
        }
    }
}

// Gives the text record of the first selected entry, or null when that entry is not a text or its
// record number is out of range. Later selected texts are not searched for. Use record only when
// the result is not null, since it may already have been set to a bad number.
const model::SheetText* MenuFirstSelectedText(model::SheetStore& store, int32_t& record) {
    const model::SheetEntryIndex first = sheet::GetFirstSheetSelection(store);
    const model::SheetOp* op = MenuEntry(store, first.value());
    if (op == nullptr || op->OpCode != model::SheetOpText) return nullptr;
    record = op->EntityIndex;
    if (record < 0 || static_cast<size_t>(record) >= store.SheetTexts.Records.size()) return nullptr;
    return &store.SheetTexts.Records[static_cast<size_t>(record)];
}

// Overwrites an earlier value for the key; the opening pass relies on this to set a default first
// and refine it later.
void MenuCheck(EditMenuState& m, std::string_view key, bool on) {
    m.checked[std::string(key)] = on;
}
void MenuEnable(EditMenuState& m, std::string_view key, bool on) {
    m.enabled[std::string(key)] = on;
}

// The first selected entry of that op code from start on; -1 when none.
int32_t MenuNextSelected(const model::SheetStore& store, int16_t opCode, int32_t start) {
    const int16_t n = MenuEntryCount(store);
    for (int32_t i = std::max(start, 0); i < n; ++i)
        if (const model::SheetOp* op = MenuEntry(store, i);
            op != nullptr && MenuSelected(*op) && op->OpCode == opCode)
            return i;
    return -1;
}

// Sets the scale and display items from the attribute of the selected figure's area entry. The
// search starts at the group's entry and can run to the end of the layer, because the caller comes
// here only with a single top-level selection. A second area means there is no single scale or
// display state to show, so the scale submenu stays disabled and the display items get no check.
void MenuFigureGroupPass(SheetPointerWindow& pw, EditMenuState& m, int32_t group) {
    const model::SheetStore& store = pw.store();
    const int32_t a1 = MenuNextSelected(store, model::SheetOpArea, group);
    if (a1 < 0) return;
    const int32_t a2 = MenuNextSelected(store, model::SheetOpArea, a1 + 1);
    // Takes back the rotation enabled earlier for a selection, or for a site boundary group, so
    // this pass has to run after those.
    MenuEnable(m, keys::kMnuRotation, false);
    MenuEnable(m, keys::kMnuScale, false);
    for (const MenuScaleCheck& c : kMenuScaleChecks) MenuCheck(m, c.key, false);
    // Not null: a1 was just found through MenuEntry and the store has not changed since.
    const int16_t code = MenuEntry(store, a1)->AttrCode;
    const int16_t kind = code & kMenuFigKindMask;
    // The scale code sits in bits 5 to 8. For 1163 the kind is 1163 & 31 = 11 and the scale is
    // (1163 / 32) & 15 = 36 & 15 = 4, which is 1/75; bit 0x400 is also set, so the exterior item
    // is checked.
    const int16_t scale = static_cast<int16_t>((code / 32) & 0xF);
    if (kind >= kMenuFigPlanFirst && kind <= kMenuFigPlanLast) {
        for (const MenuDisplayCheck& d : kMenuDisplayChecks) {
            // With two areas the check is left unnamed, so the item keeps whatever check it had,
            // though it is still enabled.
            if (a2 < 0) MenuCheck(m, d.key, (code & d.bit) != 0);
            MenuEnable(m, d.key, true);
        }
    }
    // The scale submenu was disabled above, so leaving here keeps it disabled with its checks
    // cleared.
    if (a2 >= 0 || kind == kMenuFigPerspective) return;
    bool scalable = true;
    bool checks75 = true;
    if (kind >= kMenuFigElevationFirst && kind <= kMenuFigElevationLast) {
        scalable = pw.window.plan.wide.Model3DReady != 0 && pw.window.plan.wide.PlaneCount != 0;
        // An elevation with scale code 4 therefore opens an enabled submenu with nothing checked.
        checks75 = false;
    }
    if (!scalable) return;
    MenuEnable(m, keys::kMnuScale, true);
    for (const MenuScaleCheck& c : kMenuScaleChecks)
        if (c.code == scale && (checks75 || c.code != kMenuScaleCode75)) MenuCheck(m, c.key, true);
}

// Handles a selection made of one group. The tests are independent, so one group can enable the
// object settings and the setback item together, but the figure pass comes last because it must
// win over the rotation enabled here.
void MenuGroupEntryPass(SheetPointerWindow& pw, EditMenuState& m, int32_t first) {
    const model::SheetStore& store = pw.store();
    if (MenuNextSelected(store, model::SheetOpObject, first) >= 0) MenuEnable(m, keys::kMnuSetObject, true);
    if (sheet::FindSelectedSheetGroup(store, kMenuSiteBoundaryGroup) != model::kNoSheetEntry) {
        MenuEnable(m, keys::kMnuKoutaiKyori, true);
        MenuEnable(m, keys::kMnuRotation, true);
    }
    const model::SheetEntryIndex figure = sheet::FindSelectedSheetGroup(store, kMenuFigureGroup);
    if (figure != model::kNoSheetEntry) MenuFigureGroupPass(pw, m, figure.value());
}

// The mark and the redraw follow even when ChangeSheet reports no change; the result is there for
// callers that need to know.
bool MenuChangeAndRemake(SheetPointerWindow& pw, auto change) {
    const bool changed = ChangeSheet(pw.store(), change);
    MenuRemade(pw);
    return changed;
}

// Codes are 0 for middle, 1 for top and 2 for bottom, the same values mnuPopup_Click reads back
// for its checks. Nothing happens unless the first selected entry is a text.
void MenuVerticalPosition(SheetPointerWindow& pw, int16_t code) {
    int32_t record = -1;
    if (MenuFirstSelectedText(pw.store(), record) == nullptr) return;
    ChangeSheet(pw.store(), [&](model::SheetStore& st) {
        model::SheetText& t = st.SheetTexts.Records[static_cast<size_t>(record)];
        // Replaces bits 3 and 4 and keeps the rest. Align 10 with code 2 becomes (10 & ~24) | 16 =
        // 2 | 16 = 18, and 18 / 8 & 3 reads back as 2.
        t.Align = static_cast<int16_t>((t.Align & ~0x18) | (code << 3));
    });
    MenuRedraw(pw);
}

// Loads the dialog from the first selected text and writes text and font back in one change.
// Without a text, a dialog factory or a dialog it does nothing, and a cancelled dialog leaves the
// sheet alone without a redraw.
void MenuEditText(SheetPointerWindow& pw) {
    model::SheetStore& store = pw.store();
    int32_t record = -1;
    const model::SheetText* t = MenuFirstSelectedText(store, record);
    if (t == nullptr || !pw.textDialog) return;
    std::unique_ptr<sheet::SheetTextDialog> dialog = pw.textDialog();
    if (dialog == nullptr) return;
    dialog->SetString(t->Text);
    dialog->SetFont(store, record, t->Color);
    dialog->SetAlign(t->Align);
    // The print-form editor also offers the database fields, so the dialog needs its database path
    // and list before it is shown.
    if (pw.state().job.FormMode == kModePrintForm) {
        dialog->SetupDatabase(sheet::TextValueDatabasePath(pw.window.services.options.pictures.program));
        dialog->SetupListForMente();
    }
    dialog->ShowModal();
    if (!dialog->OK()) return;
    const std::string text = dialog->GetString();
    const bool changed = ChangeSheet(store, [&](model::SheetStore& st) {
        // The record is found again by number in the store being changed, instead of keeping the
        // pointer from before the modal dialog.
        st.SheetTexts.Records[static_cast<size_t>(record)].Text = text;
        dialog->GetFontInfo(st, record);
    });
    // Runs after the change because it works from the record's new contents.
    if (changed) ModifyString(pw.window, record);
    MenuRemade(pw);
}

// Asks for an angle, starting at 0, and turns the selection about its centroid. A missing or
// cancelled dialog changes nothing.
void MenuRotation(SheetPointerWindow& pw) {
    if (pw.dialogs == nullptr) return;
    std::unique_ptr<editor::AngleDialog> dialog = pw.dialogs->NewAngleDialog();
    if (dialog == nullptr) return;
    dialog->SetKakudo(0);
    if (!dialog->ShowModal()) return;
    const double angle = dialog->GetRad();
    model::SheetStore& store = pw.store();
    const sheet::SheetCentroid c = sheet::GetSheetSelectionCentroid(store);
    // The centre is rounded to whole sheet units and fixed before the change starts, so turning
    // the entries cannot shift it midway.
    const int32_t cx = static_cast<int32_t>(std::nearbyint(c.x));
    const int32_t cy = static_cast<int32_t>(std::nearbyint(c.y));
    MenuChangeAndRemake(pw, [&](model::SheetStore& st) { sheet::RotateSheetSelection(st, cx, cy, angle); });
}

// Turns the outline found from the lines into a closed polygon in the current colours and line
// width, filled only when the fill is switched on.
void MenuLinesToPolygon(SheetPointerWindow& pw) {
    std::vector<model::Point> outline = sheet::LinesToSheetPolygons(pw.store());
    // One less than the number of points: an outline of 5 points gives 4. An empty outline gives
    // -1 and a single point 0, and neither adds a polygon.
    const int32_t n = static_cast<int32_t>(outline.size()) - 1;
    if (n > 0) {
        const SheetWindowState& s = pw.state();
        const int16_t flags =
            static_cast<int16_t>(model::kSheetPolyClosed | (s.style.CurFillOn ? model::kSheetPolyFilled : 0));
        ChangeSheet(pw.store(), [&](model::SheetStore& st) {
            sheet::AddSheetPolygon(st, outline, static_cast<int16_t>(n), s.style.CurLineColor,
                                   s.style.CurFillColor, s.style.CurLineWidth, flags);
        });
    }
    // Redrawn whether or not a polygon was added.
    MenuRedraw(pw);
}

// The palette's select button pressed, unless it is down: the window is in the select tool.
void PressSelectButton(SheetPointerWindow& pw) {
    // Pressing again would start the command anew, so a tool that is already active is left as it
    // is.
    if (pw.view.ButtonPressed(SheetToolbar::Palette, kSelectRibbonKey)) return;
    pw.view.SetButtonPressed(SheetToolbar::Palette, kSelectRibbonKey, true);
    NewCommand(pw, SheetStateSelect);
}

// The select tool is entered before the entries are selected, so starting the command cannot
// disturb the new selection. The old handles are cleared ahead of the redraw and the pick handles
// made after it.
void MenuSelectAll(SheetPointerWindow& pw) {
    PressSelectButton(pw);
    model::SheetStore& store = pw.store();
    if (store.LayerTable.Holds(store.CurSheetLayer)) sheet::SelectAllSheetLayer(store, store.CurSheetLayer);
    AllHandleClear(pw);
    MenuRedraw(pw);
    MakePickHandle(pw);
}

// Beeps once for each stray member and names the failing entry in a warning. When neither is found
// the user gets no sign at all.
void MenuDataCheck(SheetPointerWindow& pw) {
    model::SheetStore& store = pw.store();
    const sheet::SheetLayerCheck check = sheet::CheckSheetLayer(store, store.CurSheetLayer);
    platform::Prompt& prompt = pw.window.services.prompt;
    for (size_t k = 0; k < check.strayMembers.size(); ++k) prompt.Beep();
    if (check.failedEntry >= 0)
        prompt.Message("データに不正な要素があります。(" + std::to_string(check.failedEntry) + ")",
                       platform::PromptIcon::Warning);
}

// When Marume reports false, the mark, the guides and the picture stay as they are.
void MenuMarume(SheetPointerWindow& pw) {
    if (!Marume(pw)) return;
    RemakeSelectMark(pw);
    pw.view.ClearAllGuide();
    MenuRedraw(pw);
}

void MenuMirrorCopy(SheetPointerWindow& pw, sheet::MirrorEdge edge) {
    MenuChangeAndRemake(pw, [edge](model::SheetStore& st) { sheet::MirrorCopySheetSelection(st, edge); });
}

// Filled by position, so the order must match the fields of sheet::SheetFont.
sheet::SheetFont MenuSheetFontOf(const platform::CanvasFont& f) {
    return {f.name, f.size, f.bold, f.italic, f.underline, f.strikethrough};
}

using MenuHandler = void (*)(SheetPointerWindow& pw);
// The handler is a plain function pointer, so the lambdas in the table cannot capture; what they
// need must come from pw or be written into the lambda.
struct MenuHandlerRow {
    std::string_view key;
    MenuHandler run;
};

// A new command needs a row here as well as in kMenuItems. Submenu headings, scales, display items
// and the system clipboard paste have no row, so EditMenuClick returns false for them.
const std::array kMenuHandlers{
    MenuHandlerRow{keys::kMnuDelete,
                   [](SheetPointerWindow& pw) {
                       // The setback guides are removed along with the deleted entries, before the
                       // redraw, as after rounding a corner.
                       ChangeSheet(pw.store(),
                                   [](model::SheetStore& st) { sheet::DeleteSheetSelection(st); });
                       RemakeSelectMark(pw);
                       pw.view.ClearAllGuide();
                       MenuRedraw(pw);
                   }},
    MenuHandlerRow{keys::kMnuCut, ClipCut},
    MenuHandlerRow{ek::kMnuCopy, ClipCopy},
    MenuHandlerRow{keys::kMnuPaste, ClipPaste},
    MenuHandlerRow{keys::kMnuSelectAll, MenuSelectAll},
    MenuHandlerRow{keys::kMnuRevCopyUp,
                   [](SheetPointerWindow& pw) { MenuMirrorCopy(pw, sheet::MirrorEdge::Top); }},
    MenuHandlerRow{keys::kMnuRevCopyRight,
                   [](SheetPointerWindow& pw) { MenuMirrorCopy(pw, sheet::MirrorEdge::Right); }},
    MenuHandlerRow{keys::kMnuRevCopyDown,
                   [](SheetPointerWindow& pw) { MenuMirrorCopy(pw, sheet::MirrorEdge::Bottom); }},
    MenuHandlerRow{keys::kMnuRevCopyLeft,
                   [](SheetPointerWindow& pw) { MenuMirrorCopy(pw, sheet::MirrorEdge::Left); }},
    MenuHandlerRow{keys::kMnuStrEditObject, MenuEditText},
    MenuHandlerRow{keys::kMnuStrVTop, [](SheetPointerWindow& pw) { MenuVerticalPosition(pw, 1); }},
    MenuHandlerRow{keys::kMnuStrVMid, [](SheetPointerWindow& pw) { MenuVerticalPosition(pw, 0); }},
    MenuHandlerRow{keys::kMnuStrVBtm, [](SheetPointerWindow& pw) { MenuVerticalPosition(pw, 2); }},
    MenuHandlerRow{keys::kMnuRotation, MenuRotation},
    MenuHandlerRow{keys::kMnuAnchor,
                   [](SheetPointerWindow& pw) {
                       // Changes no entry: it moves a running selection on to its anchor step, and
                       // outside a selection it does nothing.
                       if (!pw.state().pointer.Selecting()) return;
                       pw.state().pointer.SelectStep = SelectAnchor;
                       MenuRemade(pw);
                   }},
    MenuHandlerRow{keys::kMnuMarume, MenuMarume},
    MenuHandlerRow{keys::kMnuLine2Poly, MenuLinesToPolygon},
    MenuHandlerRow{keys::kMnuGrouping,
                   [](SheetPointerWindow& pw) {
                       MenuChangeAndRemake(pw, [](model::SheetStore& st) { sheet::GroupSheetSelection(st); });
                   }},
    MenuHandlerRow{keys::kMnuUngroup,
                   [](SheetPointerWindow& pw) {
                       MenuChangeAndRemake(pw,
                                           [](model::SheetStore& st) { sheet::UngroupSheetSelection(st); });
                   }},
    MenuHandlerRow{ek::kMnuMoveTop,
                   [](SheetPointerWindow& pw) {
                       // The selection mark is not rebuilt here, unlike after grouping; a redraw
                       // alone shows the new stacking order.
                       ChangeSheet(pw.store(),
                                   [](model::SheetStore& st) { sheet::BringSheetSelectionFront(st); });
                       MenuRedraw(pw);
                   }},
    MenuHandlerRow{ek::kMnuMoveBottom,
                   [](SheetPointerWindow& pw) {
                       ChangeSheet(pw.store(),
                                   [](model::SheetStore& st) { sheet::SendSheetSelectionBack(st); });
                       MenuRedraw(pw);
                   }},
    MenuHandlerRow{keys::kMnuDataCheck, MenuDataCheck},
};

}  // namespace

// The span views a constant array with static lifetime, so it may be kept for the whole run.
std::span<const EditMenuItem> EditMenuItems() {
    return kMenuItems;
}

// Reads the sheet and returns the result; applying it to the menu is up to the caller. Items it
// does not name, such as cut and copy, keep their state.
EditMenuState mnuPopup_Click(SheetPointerWindow& pw) {
    EditMenuState m;
    const model::SheetStore& store = pw.store();
    int16_t s = 0;
    int16_t g = 0;
    int32_t firstGroup = -1;
    CountMenuSelection(store, s, g, firstGroup);
    // The test of g comes first so that the index -1 is never passed on. Only the first selected
    // group's lock decides about ungrouping.
    const bool locked = g != 0 && sheet::IsSheetElementLocked(
                                      store, model::SheetEntryIndex{static_cast<int16_t>(firstGroup)});
    // Off for an empty selection (0, 0) and for one lone group (1, 1), which would only be wrapped
    // again. On for one plain entry (1, 0) and for two groups (2, 2).
    MenuEnable(m, keys::kMnuGrouping, s != g || g > 1);
    MenuEnable(m, keys::kMnuUngroup, g != 0 && !locked);
    for (std::string_view key : {keys::kMnuDelete, keys::kMnuRecordLibrary, keys::kMnuRotation})
        MenuEnable(m, key, s != 0);
    MenuEnable(m, keys::kMnuStrEditObject, false);
    MenuEnable(m, keys::kMnuStrVPos, false);
    const bool guides = pw.state().handles.GuideCount != 0;
    // Enabled when guides exist and the item was already checked; a selected site boundary group
    // can still enable it further down.
    MenuEnable(m, keys::kMnuKoutaiKyori, guides && pw.window.view.MenuChecked(keys::kMnuKoutaiKyori));
    // Off by default; the branches for a single selected entry switch back on what applies.
    for (std::string_view key : {keys::kMnuDispGaikou, ek::kMnuDispSunpou, keys::kMnuDispToorisin,
                                 keys::kMnuDispHasira, keys::kMnuScale, keys::kMnuSetObject})
        MenuEnable(m, key, false);
    int lineLike = 0;
    const int16_t n = MenuEntryCount(store);
    for (int32_t i = 0; i < n; ++i) {
        const model::SheetOp* op = MenuEntry(store, i);
        if (op == nullptr || !MenuSelected(*op)) continue;
        if (op->OpCode == model::SheetOpLine) ++lineLike;
        // A polygon of two points is a straight line too, so it counts for corner rounding. The
        // record number is checked before the record is read.
        if (op->OpCode == model::SheetOpPolygon && op->EntityIndex >= 0 &&
            static_cast<size_t>(op->EntityIndex) < store.SheetPolygons.Records.size() &&
            store.SheetPolygons.Records[static_cast<size_t>(op->EntityIndex)].PointCount == 2)
            ++lineLike;
    }
    // Needs exactly two selected entries, both lines. Members of groups are also counted in
    // lineLike, and g == 0 keeps those cases out.
    MenuEnable(m, keys::kMnuMarume, s == 2 && g == 0 && lineLike == 2);
    if (s == 1) {
        const model::SheetEntryIndex first = sheet::GetFirstSheetSelection(store);
        if (const model::SheetOp* op = MenuEntry(store, first.value())) {
            if (op->OpCode == model::SheetOpText && g == 0) {
                MenuEnable(m, keys::kMnuStrEditObject, true);
                MenuEnable(m, keys::kMnuStrVPos, true);
                const int32_t r = op->EntityIndex;
                if (r >= 0 && static_cast<size_t>(r) < store.SheetTexts.Records.size()) {
                    // Reads the two bits MenuVerticalPosition writes. The value 3 matches none of
                    // the three items, so their checks are then left alone.
                    const int16_t v = (store.SheetTexts.Records[static_cast<size_t>(r)].Align / 8) & 3;
                    if (v != 3) {
                        MenuCheck(m, keys::kMnuStrVMid, v == 0);
                        MenuCheck(m, keys::kMnuStrVTop, v == 1);
                        MenuCheck(m, keys::kMnuStrVBtm, v == 2);
                    }
                }
            } else if (op->OpCode == model::SheetOpObject) {
                MenuEnable(m, keys::kMnuSetObject, true);
            } else if (sheet::IsSheetGroupEntry(store, first)) {
                MenuGroupEntryPass(pw, m, first.value());
            }
        }
    }
    // Set after the enabling above has read the item's previous check.
    MenuCheck(m, keys::kMnuKoutaiKyori, guides);
    return m;
}

// True means the key has a handler, not that anything changed: a cancelled dialog or an unsuitable
// selection also returns true.
bool EditMenuClick(SheetPointerWindow& pw, std::string_view key) {
    for (const MenuHandlerRow& row : kMenuHandlers)
        if (row.key == key) {
            row.run(pw);
            return true;
        }
    return false;
}

// A picture takes precedence over text when the clipboard holds both. Without a current layer it
// returns before the tool, the undo history or the selection is touched.
void mnuPasteClip_Click(SheetPointerWindow& pw, const SystemClipboard& clipboard) {
    model::SheetStore& store = pw.store();
    SheetWindowState& s = pw.state();
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return;
    if (clipboard.image && !clipboard.image->isNull()) {
        PressSelectButton(pw);
        const QImage& picture = *clipboard.image;
        // Converts pixels to twips by the image's own resolution: 96 pixels with none given make
        // 96 * 1440 / 96 = 1440, one inch. Width and height are converted apart because the two
        // resolutions can differ.
        const auto twips = [](int pixels, int dotsPerMetre) {
            const double dpi = dotsPerMetre > 0 ? dotsPerMetre / kPasteInchesPerMetre : kPasteScreenDpi;
            return static_cast<int32_t>(std::nearbyint(pixels * kPasteTwipsPerInch / dpi));
        };
        const int32_t w = twips(picture.width(), picture.dotsPerMeterX());
        const int32_t h = twips(picture.height(), picture.dotsPerMeterY());
        // Saved before the old selection is cleared and the entry added, so that undo returns to
        // the sheet as it was before the paste.
        sheet::SaveSheetUndoPoint(store);
        sheet::ClearSheetSelection(store);
        const model::SheetEntryIndex e =
            sheet::AddSheetImage(store, pw.window.services.options.pictures, {0, 0}, w, h, "", picture);
        sheet::SelectSheetElement(store, e, sheet::OnOff::On);
        MenuRemade(pw);
        return;
    }
    if (clipboard.text && !clipboard.text->empty()) {
        PressSelectButton(pw);
        // The default font is stored in the style, not just used here, so it stays the current
        // text font afterwards.
        if (!s.style.CurTextFont) s.style.CurTextFont = platform::CanvasFont{};
        sheet::QtSheetTextSurface surface(kPasteTwipsPerPoint);
        // Measured in the same font the entry is given below; otherwise the box would not fit the
        // text.
        surface.SetFont(MenuSheetFontOf(*s.style.CurTextFont));
        const sheet::SheetTextExtent size = surface.MeasureText(*clipboard.text);
        sheet::SaveSheetUndoPoint(store);
        sheet::ClearSheetSelection(store);
        const model::SheetEntryIndex e =
            sheet::AddSheetText(store, {0, 0},
                                {static_cast<int32_t>(std::nearbyint(size.width)),
                                 static_cast<int32_t>(std::nearbyint(size.height))},
                                *clipboard.text, MenuSheetFontOf(*s.style.CurTextFont), s.style.CurTextColor,
                                s.style.CurTextAlign);
        sheet::SelectSheetElement(store, e, sheet::OnOff::On);
        MenuRedraw(pw);
    }
}

}  // namespace sheet_editor

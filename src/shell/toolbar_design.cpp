/*
 * Holds the toolbar as two constant tables, one of button rows and one of image keys, and hands
 * them out as read-only spans. The tables are tied together only by the key strings: a row finds
 * its picture by having its key in the image list. Nothing here creates buttons or runs commands,
 * so a change to a row takes effect through the code that reads the spans.
 */
#include "shell/toolbar_design.h"

#include "editor/command_keys.h"
#include "shell/command_keys.h"

namespace shell {
namespace {

using enum ButtonStyle;
using enum DesignState;

// A row that leaves out its last members is a Plain, Shown button, as kNewFile is. Row order
// matters beyond the layout, since neighbouring Group rows form one group: kDummy and kSelect
// share one, the separator after them ends it, and kInputRoom to kRect form the next. Moving a
// row, or putting another style between two Group rows, therefore changes which buttons release
// each other.
constexpr DesignedButton kToolbarDesign[] = {
    {keys::kNewFile, "新規", "新規"},
    {keys::kOpenFile, "開く", "開く"},
    {keys::kSaveFile, "保存", "上書保存"},
    {editor::keys::kPreview, "印刷", "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {keys::kSep1, "", "", Separator},
    {keys::kDummy, "", "", Group, HiddenDisabled},
    {editor::keys::kSelect, "選択", "選択", Group},
    {"", "", "", Separator},
    {editor::keys::kInputRoom, "", "部屋入力", Group, Hidden},
    {editor::keys::kInputTategu, "", "建具入力", Group, Hidden},
    {editor::keys::kInputKabe, "柱・壁", "壁・手すり・柱入力", Group},
    {editor::keys::kInputKaidan, "階段", "階段パターン", Group},
    {editor::keys::kInputBihin, "", "備品入力", Group, Hidden},
    {keys::kInputKiso, "", "基礎", Group},
    {editor::keys::kInputYane, "", "屋根入力", Group},
    {keys::kKabeChange, "", "壁面入力", Group, HiddenDisabled},
    {keys::kInputPlusYou, "", "間仕切システム", Group, HiddenDisabled},
    {keys::kKabeHaichi, "", "外壁部品入力", Group, HiddenDisabled},
    {editor::keys::kGaikou, "", "外構入力", Group, Hidden},
    {editor::keys::kLine, "線", "", Group, Hidden},
    {keys::kRect, "", "", Group, Hidden},
    {editor::keys::kText, "", "", Plain, Hidden},
    {editor::keys::kInputHoui, "", "方位マーク", Group, Hidden},
    {keys::kSep2, "", "", Separator},
    {keys::kDispRoomInfo, "", "シート情報", Group},
    {keys::kSep3, "", "", Separator},
    {keys::kInputSeinou, "", "性能診断", Plain, Hidden},
    {keys::kPointMove, "", "ポイント移動", Plain, Hidden},
    {editor::keys::kHojyosen, "", "補助線", Plain, Hidden},
    {keys::kDispRoomSpec, "", "仕様一覧", Plain, HiddenDisabled},
    {keys::kSep4, "", "", Separator},
    {editor::keys::kUndo, "戻る", "直前の入力を取消す"},
    {keys::kAllDelete, "", "全削除", Plain, Hidden},
    {keys::kAllMove, "", "全体移動", Plain, Hidden},
    {keys::kDispFit, "全体図", "全体図"},
    {editor::keys::kZoomUp, "拡大", "拡大"},
    {editor::keys::kZoomDown, "縮小", "縮小"},
    {editor::keys::kAreaZoom, "範囲", "範囲拡大", Check},
    {keys::kRedraw, "", "再描画"},
    {keys::kSep5, "", "", Separator},
    {keys::kMainMenu, "", "メニュー", Plain, Hidden},
    {keys::kGaiyou, "", "概要"},
    {editor::keys::kPers, "", "パース"},
    {keys::kNaikan, "", "内観", Plain, Hidden},
    {keys::kMitumori, "", "見積書"},
    {keys::kBuzai, "", "", Plain, Hidden},
    {keys::kSdMitumori, "", "シート別見積書"},
    {keys::kPTool, "", "プレゼンツール", Plain, Hidden},
    {keys::kKanniSekisan, "", "簡易見積", Plain, Hidden},
    {editor::keys::kKibiroi, "", "木拾い"},
    {keys::kSep6, "", "", Separator},
    {editor::keys::kEnd, "", "終了", Plain, HiddenDisabled},
};

// The list does not match the rows one to one. kBitmap, kSunpou, kRedo and kDelete have an image
// but are not named in the table above, while kGaiyou and kPers are shown buttons without an image
// or a caption, known only by their tooltip.
constexpr std::string_view kImageKeys[] = {
    keys::kNewFile,           keys::kOpenFile,
    keys::kSaveFile,          editor::keys::kPreview,
    editor::keys::kBitmap,    editor::keys::kSelect,
    editor::keys::kInputKabe, editor::keys::kInputKaidan,
    editor::keys::kLine,      editor::keys::kSunpou,
    editor::keys::kUndo,      editor::keys::kRedo,
    editor::keys::kDelete,    keys::kDispFit,
    editor::keys::kZoomUp,    editor::keys::kZoomDown,
    editor::keys::kAreaZoom,  "lt",
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const DesignedButton> ToolbarDesign() {
    return kToolbarDesign;
}

std::span<const std::string_view> ToolbarImageKeys() {
    return kImageKeys;
}

}  // namespace shell

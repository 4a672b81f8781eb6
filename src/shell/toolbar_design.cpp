#include "shell/toolbar_design.h"

namespace shell {
namespace {

using enum ButtonStyle;
using enum DesignState;

constexpr DesignedButton kToolbarDesign[] = {
    {"kNewFile", "新規", "新規"},
    {"kOpenFile", "開く", "開く"},
    {"kSaveFile", "保存", "上書保存"},
    {"kPreview", "印刷", "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {"kSep1", "", "", Separator},
    {"kDummy", "", "", Group, HiddenDisabled},
    {"kSelect", "選択", "選択", Group},
    {"", "", "", Separator},
    {"kInputRoom", "", "部屋入力", Group, Hidden},
    {"kInputTategu", "", "建具入力", Group, Hidden},
    {"kInputKabe", "柱・壁", "壁・手すり・柱入力", Group},
    {"kInputKaidan", "階段", "階段パターン", Group},
    {"kInputBihin", "", "備品入力", Group, Hidden},
    {"kInputKiso", "", "基礎", Group},
    {"kInputYane", "", "屋根入力", Group},
    {"kKabeChange", "", "壁面入力", Group, HiddenDisabled},
    {"kInputPlusYou", "", "間仕切システム", Group, HiddenDisabled},
    {"kKabeHaichi", "", "外壁部品入力", Group, HiddenDisabled},
    {"kGaikou", "", "外構入力", Group, Hidden},
    {"kLine", "線", "", Group, Hidden},
    {"kRect", "", "", Group, Hidden},
    {"kText", "", "", Plain, Hidden},
    {"kInputHoui", "", "方位マーク", Group, Hidden},
    {"kSep2", "", "", Separator},
    {"kDispRoomInfo", "", "シート情報", Group},
    {"kSep3", "", "", Separator},
    {"kInputSeinou", "", "性能診断", Plain, Hidden},
    {"kPointMove", "", "ポイント移動", Plain, Hidden},
    {"kHojyosen", "", "補助線", Plain, Hidden},
    {"kDispRoomSpec", "", "仕様一覧", Plain, HiddenDisabled},
    {"kSep4", "", "", Separator},
    {"kUndo", "戻る", "直前の入力を取消す"},
    {"kAllDelete", "", "全削除", Plain, Hidden},
    {"kAllMove", "", "全体移動", Plain, Hidden},
    {"kDispFit", "全体図", "全体図"},
    {"kZoomUp", "拡大", "拡大"},
    {"kZoomDown", "縮小", "縮小"},
    {"kAreaZoom", "範囲", "範囲拡大", Check},
    {"kRedraw", "", "再描画"},
    {"kSep5", "", "", Separator},
    {"kMainMenu", "", "メニュー", Plain, Hidden},
    {"kGaiyou", "", "概要"},
    {"kPers", "", "パース"},
    {"kNaikan", "", "内観", Plain, Hidden},
    {"kMitumori", "", "見積書"},
    {"kBuzai", "", "", Plain, Hidden},
    {"kSdMitumori", "", "シート別見積書"},
    {"kPTool", "", "プレゼンツール", Plain, Hidden},
    {"kKanniSekisan", "", "簡易見積", Plain, Hidden},
    {"kKibiroi", "", "木拾い"},
    {"kSep6", "", "", Separator},
    {"kEnd", "", "終了", Plain, HiddenDisabled},
};

constexpr std::string_view kImageKeys[] = {
    "kNewFile",   "kOpenFile",    "kSaveFile", "kPreview",  "kBitmap",   "kSelect",
    "kInputKabe", "kInputKaidan", "kLine",     "kSunpou",   "kUndo",     "kRedo",
    "kDelete",    "kDispFit",     "kZoomUp",   "kZoomDown", "kAreaZoom", "lt",
};

}  // namespace

std::span<const DesignedButton> ToolbarDesign() {
    return kToolbarDesign;
}

std::span<const std::string_view> ToolbarImageKeys() {
    return kImageKeys;
}

}  // namespace shell

#pragma once
// The underlay editor's own texts.
#include <array>
#include <string_view>

#include "underlay/shitae_state.h"

namespace underlay::texts {

inline constexpr std::string_view kCaption = "下絵編集";
// Buttons 0 and 1 begin with two ordinary spaces, 5 to 7 with two full-width ones: room for the picture.
inline constexpr std::array<std::string_view, kShitaeButtons> kButtonCaptions = {
    "  ファイルから読込", "  スキャナから読込", "補正",           "完了",
    "キャンセル",         "　　角度補正",       "　　サイズ補正", "　　基準点指定"};
inline constexpr std::string_view kFrameCorrect = "補正";
inline constexpr std::string_view kFrameView = "表示";

inline constexpr std::string_view kGuideResizeHead =
    "サイズ変更の基準となる線を画像上で指定してください。\r\n例えば和室6";
inline constexpr std::string_view kGuideResizeTail =
    "がある場合や敷地で1辺の寸法がわかる場合など､その辺の端から端まで指定して、選択した辺の元の値（寸法）"
    "をミリ単位で入力してください。";
inline constexpr std::string_view kGuideRotate =
    "画面上で水平となる線を指定してください。\r\n例えば寸法の予測できる部屋や敷地の、左端から右端までの２点を"
    "指定します。\r\n右から左へ指定すると180度回転します。";
inline constexpr std::string_view kGuideBasePoint = "作図の際に基準点とする点を指定して下さい。";
inline constexpr std::string_view kSamePoint = "同じ点は指定できません。";

inline constexpr std::string_view kMenuFile = "ファイル(&F)";
inline constexpr std::string_view kMenuSaveAs = "名前を付けて保存(&A)";
inline constexpr std::string_view kMenuSelectSource = "TWAIN機器の選択(&L)";
inline constexpr std::string_view kMenuView = "表示(&V)";
inline constexpr std::string_view kMenuFit = "全体表示";
inline constexpr std::string_view kMenuZoomIn = "拡大";
inline constexpr std::string_view kMenuZoomOut = "縮小";
inline constexpr std::string_view kMenuAreaZoom = "範囲拡大";

}  // namespace underlay::texts

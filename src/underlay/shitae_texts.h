/*
 * Gives the underlay editor's wording one home, as compile-time string views that own no storage
 * and need no set-up order. Button captions lie in the order of ShitaeButton, file filters are
 * pairs parted by bars, and one guide is cut in two where another piece of text goes in. Lines
 * within a message are parted by \r\n, which new texts should keep.
 */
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

// Ends right after 和室6, and the tail starts with がある場合, so whatever is put between the halves has
// to read on from the 6.
inline constexpr std::string_view kGuideResizeHead =
    "サイズ変更の基準となる線を画像上で指定してください。\r\n例えば和室6";
inline constexpr std::string_view kGuideResizeTail =
    "がある場合や敷地で1辺の寸法がわかる場合など､その辺の端から端まで指定して、選択した辺の元の値（寸法）"
    "をミリ単位で入力してください。";
// The order of the two points matters, not just the slope: the user is told that picking from
// right to left turns the image by 180 degrees.
inline constexpr std::string_view kGuideRotate =
    "画面上で水平となる線を指定してください。\r\n例えば寸法の予測できる部屋や敷地の、左端から右端までの２点を"
    "指定します。\r\n右から左へ指定すると180度回転します。";
inline constexpr std::string_view kGuideBasePoint = "作図の際に基準点とする点を指定して下さい。";
inline constexpr std::string_view kSamePoint = "同じ点は指定できません。";

// The letter after & is the item's access key; two items of one menu should not share one.
inline constexpr std::string_view kMenuFile = "ファイル(&F)";
inline constexpr std::string_view kMenuSaveAs = "名前を付けて保存(&A)";
inline constexpr std::string_view kMenuSelectSource = "TWAIN機器の選択(&L)";
inline constexpr std::string_view kMenuView = "表示(&V)";
inline constexpr std::string_view kMenuFit = "全体表示";
inline constexpr std::string_view kMenuZoomIn = "拡大";
inline constexpr std::string_view kMenuZoomOut = "縮小";
inline constexpr std::string_view kMenuAreaZoom = "範囲拡大";

// Loading, scanning and saving.
inline constexpr std::string_view kOpenFilter =
    "読み込み可能な画像ファイル(*.bmp,*.jpg,*.gif,*.png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png|"
    "ビットマップファイル(*.BMP)|*.bmp|JPEGファイル(*.JPG)|*.jpg;*.jpeg|GIFファイル(*.gif)|*.gif|"
    "PNGファイル(*.png)|*.png";
// Offers two formats: a GIF or PNG can be opened but is saved as BMP or JPEG. Caption and pattern
// alternate, so an entry is added as a pair.
inline constexpr std::string_view kSaveFilter = "ビットマップファイル(*.BMP)|*.bmp|JPEGファイル(*.JPG)|*.jpg";
inline constexpr std::string_view kPictureFolder = "下絵";
inline constexpr std::string_view kLoadFailed = "ファイルの読み込みに失敗しました。";
inline constexpr std::string_view kDamagedPicture =
    "ファイルの読み込みに失敗しました。\r\n画像ファイルが途中で切れています（壊れています）。";
inline constexpr std::string_view kAskMargin =
    "角度補正用に余白を作成しますか？\r\n余白を作成しない場合、角度補正ではみ出した画像の一部が\r\n"
    "表示されなくなります。";
inline constexpr std::string_view kMarginFailed = "画像サイズを小さくして再度読み込み直して下さい。";
inline constexpr std::string_view kScannerNotReady =
    "スキャナの準備ができていません。\r\nスキャナのTWAINドライバをインストールしてください。";
inline constexpr std::string_view kScanEmpty =
    "画像を取り込めませんでした。\r\nTWAINドライバの設定を変更して読み込み直して下さい。";
inline constexpr std::string_view kSelectSourceTitle = "ｴﾗｰ: TWAIN機器の選択";
inline constexpr std::string_view kSiteName = "敷地下絵";
// Starts with 階, so it needs the floor's number in front: 2 gives 2階下絵.
inline constexpr std::string_view kFloorNameTail = "階下絵";
inline constexpr std::string_view kOtherName = "下絵";
inline constexpr std::string_view kScanWaitTitle = "スキャン中";
inline constexpr std::string_view kScanWaitText = "スキャナから読み込んでいます。";
inline constexpr std::string_view kCancelButton = "キャンセル";

// The correction dialog.
inline constexpr std::string_view kHoseiCaption = "画像補整";
inline constexpr std::string_view kOkButton = "ＯＫ";
inline constexpr std::string_view kRotateMessage = "次の角度で回転します。";
inline constexpr std::string_view kRotateUnit = "度";
inline constexpr std::string_view kResizeMessage = "入力した基準線の長さを指定して下さい。";
inline constexpr std::string_view kResizeUnit = "mm";
inline constexpr std::string_view kTooClose = "指定した２点が近すぎます。";
// The slips of 入宇力 and 指定し治 are the messages as users know them.
inline constexpr std::string_view kBadSize = "指定サイズが不正です。\r\n基準線を指定し治して下さい。";
inline constexpr std::string_view kNotNumber = "数字以外の文字が入力されています。";
inline constexpr std::string_view kNotPositive = "正の整数で入宇力して下さい。";
// The 32000 is just wording here; changing it moves no limit, so text and check have to change
// together.
inline constexpr std::string_view kTooLarge = "値が大きすぎます。\r\n32000以下の数値を指定して下さい。";

}  // namespace underlay::texts

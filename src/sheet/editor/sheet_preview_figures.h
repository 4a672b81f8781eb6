#pragma once
// The preview toolbar Toolbar3 (and the site toolbar Toolbar4, which runs the same click): the floor
// plans at the sheet's scale code and the perspective frame; the 配置 menu and its picture placement.
#include <cstdint>
#include <string_view>

#include "platform/result.h"
#include "sheet/editor/sheet_palette.h"

namespace sheet_editor {

// A perspective frame is one area of this code, in no group.
inline constexpr int16_t kFigPers = 17;
inline constexpr std::string_view kPictureFilter =
    "ビットマップファイル(*.BMP)|*.bmp|JPEGファイル(*.JPG)|*.jpg";
inline constexpr std::string_view kPictureNotPlaced = "画像ファイルを配置できませんでした。";
inline constexpr std::string_view kPictureNotPlacedTitle = "Varnello";

// The figure scale code of a sheet at 1/N: 50 -1, 75 4, 100 0, 150 1, 200 2, 250 3, any other 0; kept
// to its four bits.
int16_t SheetScaleCode(float sheetScale);

// The window and the bar are disabled while it runs. The options dialog comes with its own part of the
// window: until then its key changes nothing.
platform::Status Toolbar3_ButtonClick(SheetPalette& p, std::string_view key);
// Whether the preview and site bars' click runs a command for the key.
bool PreviewFigureHasCommand(std::string_view key);

// The picture chosen, read and placed at the sheet origin at its size in twips, selected alone; a
// picture that cannot be read is reported.
platform::Status mnuHaichi_GazouFile_Click(SheetPalette& p);
platform::Status mnuHaichi_MensekiHyou_Click(SheetPalette& p);
platform::Status mnuHaichi_Shikichi_Click(SheetPalette& p);

}  // namespace sheet_editor

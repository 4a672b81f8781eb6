#pragma once
// The window's files: print forms and sheets opened onto or saved from the work page, parts added
// from and registered into the part folders, and one fixture figure edited modally (InitFile, OK,
// GetFileName). Choosers and questions go through the window's prompt.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "sheet/documents/part_dialogs.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// What the common dialog's cancel raises; the operations return it.
inline constexpr int16_t kDialogCancelled = 32755;
// A use count that would pass 16 bits.
inline constexpr int16_t kUseCountOverflow = 6;
inline constexpr int16_t kFileDone = -1;

inline constexpr std::string_view kOpenFormFilter = "印刷ﾌｫｰﾑ (*.jxp)|*.jxp";
inline constexpr std::string_view kSaveSheetFilter = "図面データ (*.jxp)|*.jxp";
inline constexpr std::string_view kAlreadyLoaded = "すでに読み込まれています。置き換えますか。";
inline constexpr std::string_view kWriteFailed = "書き込みに失敗しました。";
// A form file that cannot be read: its name, then why.
inline constexpr std::string_view kReadFailed = "」を読み込めませんでした。";
inline constexpr std::string_view kReadDamaged = "ファイルが壊れています。";
inline constexpr std::string_view kReadTooLarge = "ファイルが大きすぎます。";
inline constexpr std::string_view kReadAccess = "ファイルを開けません。";
inline constexpr std::string_view kBihinLayerName = "備品図";

// What the window keeps for its files: the file last opened or saved, its file dialog's folder and
// name from one use to the next, and the answer of the fixture figure's close question.
struct SheetFileState {
    std::string CurFileName;
    std::string DialogFolder;
    std::string DialogFileName;
    bool FigureSaved = false;
};

struct SheetFiles {
    SheetPointerWindow& pw;
    SheetFileState& state;
    // None: the part modes neither register nor add parts.
    sheet::PartDialogs* parts = nullptr;

    SheetWindow& window() { return pw.window; }
};

// A print form onto the work page, or in the print-form editor (or newPage) as a page of the book.
// A file already loaded replaces its page only when the read succeeds. In the part modes a chosen part
// is added to the page. kFileDone, 0 (not loaded, refused, or a part mode), or the dialog's error.
int16_t CadFileOpen(SheetFiles& f, bool newPage = false);
// The work page as a sheet file; in the part modes the page is registered. A failed write keeps the
// page's name and says so. kFileDone, 0, or the dialog's error.
int16_t CadFileSaveAs(SheetFiles& f);
// The selection registered by the registration dialog; always 0.
int16_t CadSaveParts(SheetFiles& f);
// The whole work page registered as a fixture figure; true when it was written.
bool SaveBihin(SheetFiles& f);
// The fixture-figure layer, made at 1/20 when missing.
model::SheetLayerIndex GetBihinLayer(SheetFiles& f);
// A figure of folder + name onto the current layer for modal editing; a new figure has no name yet.
bool InitFile(SheetFiles& f, const std::string& folder, const std::string& name, bool isNew);
inline const std::string& GetFileName(const SheetFiles& f) {
    return f.state.CurFileName;
}
inline bool OK(const SheetFiles& f) {
    return f.state.FigureSaved;
}

// The close question of the fixture-figure editor: whether the window may close. Other modes close.
bool QueryUnload(SheetFiles& f);

}  // namespace sheet_editor

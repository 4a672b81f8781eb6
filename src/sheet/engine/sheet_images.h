#pragma once
// Image entities: their pixels as 32-bit rows, and the file they were loaded from.
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "model/app.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "platform/settings_store.h"

namespace sheet {

// Where the picture files that images name are read from. A relative name resolves under the data
// folder. An absolute name is drawn when the user linked that file here (the link is kept in the
// per-user settings, which no file from elsewhere writes) or when it lies under the data, program or
// property folder; any other image shows as missing. Folders left empty and no settings take no part.
struct PictureFolders {
    std::filesystem::path data;
    std::filesystem::path program;
    std::filesystem::path property;            // the property root
    platform::SettingsStore* links = nullptr;  // the absolute links the user made here
};

// The run's folders and the user's links.
PictureFolders PictureFoldersOf(const model::App& app);
// The data folder alone, without links: only relative names and files under it.
PictureFolders DataFolderOnly(std::filesystem::path data);

// Whether the user linked the file here (AddSheetImage kept its absolute name).
bool IsPictureLinkedHere(const platform::SettingsStore& settings, const std::filesystem::path& file);

// Fills pixels with the picture's rows at 32 bits (0x00RRGGBB, top row first) and the size; nothing
// changes for a null picture.
void ReadPictureBits(const QImage& picture, std::vector<int32_t>& pixels, int32_t& pixelWidth,
                     int32_t& pixelHeight);

// An image of the given size from a loaded picture and the file it came from; -1 for a size that is
// not positive. A file under the data folder on a fixed drive is kept by its relative path, another
// file on a fixed drive by its full path, which is then kept as a link the user made here; any other
// image keeps its pixels only.
model::SheetEntryIndex AddSheetImage(model::SheetStore& store, const PictureFolders& folders,
                                     model::Point pos, int32_t width, int32_t height,
                                     std::string_view filePath, const QImage& picture);

// Gives an image its pixels again from its file when it has none and the folders allow the file;
// otherwise, and on errors, it stays without pixels.
void ReloadSheetImage(model::SheetStore& store, int32_t image, const PictureFolders& folders);

}  // namespace sheet

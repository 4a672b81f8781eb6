#pragma once
// Image entities: their pixels as 32-bit rows, and the file they were loaded from.
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// Fills pixels with the picture's rows at 32 bits (0x00RRGGBB, top row first) and the size; nothing
// changes for a null picture.
void ReadPictureBits(const QImage& picture, std::vector<int32_t>& pixels, int32_t& pixelWidth,
                     int32_t& pixelHeight);

// An image of the given size from a loaded picture and the file it came from; -1 for a size that is
// not positive. A file under the data folder on a fixed drive is kept by its relative path, another
// file on a fixed drive by its full path; any other image keeps its pixels only.
model::SheetEntryIndex AddSheetImage(model::SheetStore& store, const std::filesystem::path& dataFolder,
                                     model::Point pos, int32_t width, int32_t height,
                                     std::string_view filePath, const QImage& picture);

// Gives an image its pixels again from its file when it has none; errors leave it without pixels.
void ReloadSheetImage(model::SheetStore& store, int32_t image, const std::filesystem::path& dataFolder);

}  // namespace sheet

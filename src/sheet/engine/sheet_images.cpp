#include "sheet/engine/sheet_images.h"

#include <QImageReader>
#include <QString>
#include <optional>
#include <string>
#include <system_error>

#include "model/ini_helpers.h"
#include "platform/paths.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet {
namespace {

namespace fs = std::filesystem;

// The stored path of an image file: relative when it lies inside the data folder (at a separator,
// compared as canonical paths), else the path as passed.
std::string StoredImagePath(const fs::path& dataFolder, const fs::path& file) {
    if (!dataFolder.empty() && platform::IsInside(dataFolder, file)) {
        std::error_code ec;
        fs::path root = fs::weakly_canonical(fs::absolute(dataFolder, ec), ec).lexically_normal();
        fs::path full = fs::weakly_canonical(fs::absolute(file, ec), ec).lexically_normal();
        return full.lexically_relative(root).string();
    }
    return file.string();
}

std::optional<QImage> LoadPicture(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;  // no devices, pipes or folders
    QImageReader reader(QString::fromStdString(file.string()));
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

// The data folder first; a path that is not relative to it only as a local file on a fixed drive,
// since stored paths come from files of unknown origin.
std::optional<std::pair<QImage, fs::path>> LoadStoredPicture(const fs::path& dataFolder,
                                                             const std::string& path) {
    if (std::optional<fs::path> under = platform::ResolveUnder(dataFolder, path)) {
        if (std::optional<QImage> image = LoadPicture(*under)) return std::pair{*image, *under};
    }
    fs::path asWritten(path);
    if (!asWritten.is_absolute() || !model::IsFixedDrive(path)) return std::nullopt;
    if (std::optional<QImage> image = LoadPicture(asWritten)) return std::pair{*image, asWritten};
    return std::nullopt;
}

}  // namespace

void ReadPictureBits(const QImage& picture, std::vector<int32_t>& pixels, int32_t& pixelWidth,
                     int32_t& pixelHeight) {
    if (picture.isNull()) return;
    QImage rows = picture.convertToFormat(QImage::Format_RGB32);
    pixelWidth = rows.width();
    pixelHeight = rows.height();
    pixels.assign(static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight), 0);
    for (int32_t y = 0; y < pixelHeight; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
        int32_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(pixelWidth);
        for (int32_t x = 0; x < pixelWidth; ++x) out[x] = static_cast<int32_t>(line[x] & 0x00FFFFFFu);
    }
}

model::SheetEntryIndex AddSheetImage(model::SheetStore& store, const std::filesystem::path& dataFolder,
                                     model::Point pos, int32_t width, int32_t height,
                                     std::string_view filePath, const QImage& picture) {
    if (width <= 0 || height <= 0) return model::kNoSheetEntry;
    int32_t slot = AllocSheetImage(store);
    model::SheetImage& r = store.SheetImages.Records[static_cast<size_t>(slot)];
    r.Path.clear();
    if (!filePath.empty() && model::IsFixedDrive(filePath))
        r.Path = StoredImagePath(dataFolder, fs::path(filePath));
    r.Pos = pos;
    r.Width = width;
    r.Height = height;
    ReadPictureBits(picture, r.Pixels, r.PixelWidth, r.PixelHeight);
    return AppendSheetOp(store, model::SheetOpImage, slot);
}

void ReloadSheetImage(model::SheetStore& store, int32_t image, const std::filesystem::path& dataFolder) {
    if (image < 0 || image >= store.SheetImages.Count) return;
    model::SheetImage& r = store.SheetImages.Records[static_cast<size_t>(image)];
    if (r.Pixels.size() > 1) return;
    if (r.Path.empty()) return;
    std::optional<std::pair<QImage, fs::path>> loaded = LoadStoredPicture(dataFolder, r.Path);
    if (!loaded) return;
    if (!model::IsFixedDrive(loaded->second.string())) r.Path.clear();
    ReadPictureBits(loaded->first, r.Pixels, r.PixelWidth, r.PixelHeight);
}

}  // namespace sheet

#include "sheet/engine/sheet_images.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "model/ini_helpers.h"
#include "platform/capped_image.h"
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

// The links live in the per-user settings under a digest of the file's name (any name fits a key);
// the value names the file for whoever reads the settings.
constexpr std::string_view kLinkStore = "kestrum";
constexpr std::string_view kLinkSection = "PictureLinks";

std::string LinkKey(const fs::path& file) {
    const std::string name = file.lexically_normal().string();
    return QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

void KeepLinkMadeHere(platform::SettingsStore& settings, const fs::path& file) {
    // The value is one line of the settings, whatever the name holds.
    std::string shown = file.lexically_normal().string();
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    // A link that cannot be kept only shows as missing once the plan is opened again.
    static_cast<void>(settings.Save(kLinkStore, kLinkSection, LinkKey(file), shown));
}

// An absolute name from a file: the user's own link, or a file under one of the run's folders.
bool MayReadAbsolute(const PictureFolders& folders, const fs::path& file) {
    if (folders.links != nullptr && IsPictureLinkedHere(*folders.links, file)) return true;
    for (const fs::path* root : {&folders.data, &folders.program, &folders.property})
        if (!root->empty() && platform::IsInside(*root, file)) return true;
    return false;
}

// The data folder first; an absolute name only as a local file on a fixed drive that the folders allow,
// since stored names come from files of unknown origin.
std::optional<std::pair<QImage, fs::path>> LoadStoredPicture(const PictureFolders& folders,
                                                             const std::string& path) {
    if (!folders.data.empty()) {
        if (std::optional<fs::path> under = platform::ResolveUnder(folders.data, path)) {
            if (std::optional<QImage> image = platform::ReadCappedImage(*under))
                return std::pair{*image, *under};
        }
    }
    fs::path asWritten(path);
    if (!asWritten.is_absolute() || !model::IsFixedDrive(path) || !MayReadAbsolute(folders, asWritten))
        return std::nullopt;
    if (std::optional<QImage> image = platform::ReadCappedImage(asWritten))
        return std::pair{*image, asWritten};
    return std::nullopt;
}

}  // namespace

PictureFolders PictureFoldersOf(const model::App& app) {
    return {app.dataFolder, app.programFolder, app.env.BukkenRoot, &app.settings};
}

PictureFolders DataFolderOnly(std::filesystem::path data) {
    PictureFolders folders;
    folders.data = std::move(data);
    return folders;
}

bool IsPictureLinkedHere(const platform::SettingsStore& settings, const std::filesystem::path& file) {
    return !settings.Get(kLinkStore, kLinkSection, LinkKey(file), "").empty();
}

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

model::SheetEntryIndex AddSheetImage(model::SheetStore& store, const PictureFolders& folders,
                                     model::Point pos, int32_t width, int32_t height,
                                     std::string_view filePath, const QImage& picture) {
    if (width <= 0 || height <= 0) return model::kNoSheetEntry;
    int32_t slot = AllocSheetImage(store);
    model::SheetImage& r = store.SheetImages.Records[static_cast<size_t>(slot)];
    r.Path.clear();
    if (!filePath.empty() && model::IsFixedDrive(filePath)) {
        r.Path = StoredImagePath(folders.data, fs::path(filePath));
        if (fs::path(r.Path).is_absolute() && folders.links != nullptr)
            KeepLinkMadeHere(*folders.links, r.Path);
    }
    r.Pos = pos;
    r.Width = width;
    r.Height = height;
    ReadPictureBits(picture, r.Pixels, r.PixelWidth, r.PixelHeight);
    return AppendSheetOp(store, model::SheetOpImage, slot);
}

void ReloadSheetImage(model::SheetStore& store, int32_t image, const PictureFolders& folders) {
    if (image < 0 || image >= store.SheetImages.Count) return;
    model::SheetImage& r = store.SheetImages.Records[static_cast<size_t>(image)];
    if (r.Pixels.size() > 1) return;
    if (r.Path.empty()) return;
    std::optional<std::pair<QImage, fs::path>> loaded = LoadStoredPicture(folders, r.Path);
    if (!loaded) return;
    if (!model::IsFixedDrive(loaded->second.string())) r.Path.clear();
    ReadPictureBits(loaded->first, r.Pixels, r.PixelWidth, r.PixelHeight);
}

}  // namespace sheet

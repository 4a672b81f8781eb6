/*
 * Resolves a stored texture name to a file and paints it, or a short text, into a canvas.
 * DrawTexturePreview goes through the cases in order, no name, no file, unreadable picture,
 * picture, and the result it returns matches what was drawn. The file is looked up only for a
 * label that is not empty and read only once it is known to exist.
 */
#include "elements/rooms/texture_preview.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/canvas_state.h"
#include "platform/capped_image.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace rooms {

namespace {

void PrintCentred(platform::Canvas& box, std::string_view text) {
    double width = platform::RoundHalfEven(box.TextWidth(text));
    double height = platform::RoundHalfEven(box.TextHeight(text));
    // Flooring puts the text on a whole pixel: a text 41 wide in a box of 100 starts at 29, not
    // 29.5.
    box.SetCurrentX(static_cast<float>(std::floor((box.ScaleWidth() - width) / 2)));
    box.SetCurrentY(static_cast<float>(std::floor((box.ScaleHeight() - height) / 2)));
    box.Print(text, platform::PrintEnd::Stay);
}

}  // namespace

std::filesystem::path TextureFileOf(const std::filesystem::path& programFolder, std::string_view name,
                                    const std::filesystem::path& textureFolder) {
    const std::optional<std::filesystem::path> file = platform::ResolveUnderNoCase(programFolder, name);
    if (!file) return {};
    std::error_code ec;
    // Without a texture folder the program folder's path is returned unchecked, so the caller
    // still has to test that the file exists.
    if (textureFolder.empty() || std::filesystem::is_regular_file(*file, ec)) return *file;
    const std::optional<std::filesystem::path> texture = platform::ResolveUnderNoCase(textureFolder, name);
    return texture && std::filesystem::is_regular_file(*texture, ec) ? *texture : *file;
}

TexturePreview DrawTexturePreview(platform::Canvas& box, const std::filesystem::path& programFolder,
                                  std::string_view label, const std::filesystem::path& textureFolder) {
    platform::CanvasState keep(box);
    // The box and text sizes used below are read in this unit, so it is set before anything is
    // measured.
    box.SetScaleMode(platform::ScaleUnits::Pixels);
    box.Cls();
    box.SetForeColor(0);
    TexturePreview result = TexturePreview::Drawn;
    if (label.empty()) {
        PrintCentred(box, "未設定");
        result = TexturePreview::NotSet;
    } else if (std::filesystem::path file = TextureFileOf(programFolder, label, textureFolder);
               file.empty() || !std::filesystem::is_regular_file(file)) {
        PrintCentred(box, "ファイル不在");
        result = TexturePreview::Missing;
    } else if (std::optional<QImage> read = platform::ReadCappedImage(file); !read) {
        PrintCentred(box, "不正なファイル");
        result = TexturePreview::Unreadable;
    } else {
        const QImage& image = *read;
        double boxWidth = box.ScaleWidth();
        double boxHeight = box.ScaleHeight();
        // The larger ratio decides, so the whole picture fits with its proportions kept. A picture
        // of 400 x 200 in a box of 100 x 100 gives r = 4, a size of 100 x 50 and a top offset of
        // 25. A smaller picture is enlarged: 50 x 50 gives r = 0.5 and fills the box.
        double r = std::max(image.width() / boxWidth, image.height() / boxHeight);
        double width = platform::RoundHalfEven(image.width() / r);
        double height = platform::RoundHalfEven(image.height() / r);
        box.PaintPicture(image, std::floor((boxWidth - width) / 2), std::floor((boxHeight - height) / 2),
                         width, height);
    }
    box.Refresh();
    return result;
}

}  // namespace rooms

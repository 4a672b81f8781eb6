/*
 * Lets the user pick a picture in Qt's open dialog and turns the chosen path into a texture name
 * relative to the program folder.
 */
#include "elements/rooms/forms/texture_chooser.h"

#include <QFileDialog>

#include "elements/rooms/texture_preview.h"
#include "platform/paths.h"

namespace rooms {

std::optional<std::string> ChooseTextureUnder(QWidget* owner, const std::filesystem::path& programFolder,
                                              const std::string& initial, platform::Prompt& prompt) {
    std::filesystem::path start = TextureFileOf(programFolder, initial);
    // When the initial name resolves to no path, the dialog opens in the texture folder.
    if (start.empty()) start = programFolder / "texture";
    QString file = QFileDialog::getOpenFileName(owner, "テクスチャ", QString::fromStdString(start.string()),
                                                "画像 (*.bmp *.jpg *.jpeg *.png)");
    if (file.isEmpty()) return std::nullopt;
    std::filesystem::path chosen(file.toStdString());
    // Stored names are relative to the program folder, so only files in it can be chosen.
    if (!platform::IsInside(programFolder, chosen)) {
        prompt.Beep();
        return std::nullopt;
    }
    // lexically_relative compares path components without looking at the disk, so both sides are
    // made absolute and normalized first: under /app, /app/texture/../texture/a.bmp gives
    // texture/a.bmp.
    std::filesystem::path relative = std::filesystem::absolute(chosen).lexically_normal().lexically_relative(
        std::filesystem::absolute(programFolder).lexically_normal());
    return platform::WindowsFromNative(relative.string());
}

}  // namespace rooms

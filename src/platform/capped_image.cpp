/*
 * Compares the pixel count with the cap before decoding, when the format tells its size, and again
 * on the decoded picture.
 */
#include "platform/capped_image.h"

#include <QImageReader>

namespace platform {

std::optional<QImage> ReadCappedImage(const std::filesystem::path& file, qint64 maxPixels) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    QImageReader reader(QString::fromStdString(file.string()));
    const QSize size = reader.size();
    // Widened before multiplying, as the product of two ints can overflow.
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels) return std::nullopt;
    QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > maxPixels) return std::nullopt;
    return image;
}

}  // namespace platform

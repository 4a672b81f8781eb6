#pragma once
// A picture file read whole only when its declared size stays under a cap, so that a file named by
// stored data cannot make the reader allocate without bound.
#include <QImage>
#include <filesystem>
#include <optional>

namespace platform {

// 64 megapixels: far above any texture or catalogue picture.
inline constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;

// None when the file is no regular file, is no picture, or declares more pixels than the cap.
std::optional<QImage> ReadCappedImage(const std::filesystem::path& file,
                                      qint64 maxPixels = kMaxPicturePixels);

}  // namespace platform

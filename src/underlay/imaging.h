#pragma once
// The editor's imaging layer: one image held as a copy, turned, resampled and written, and the size
// cap that every new pixel buffer is checked against before it is made.
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/result.h"

namespace underlay {

// Nothing larger is made: a scan, a margin square, a rotation or a resample past these is refused
// untried rather than left to fail inside an allocation.
inline constexpr int kMaxImageSide = 30000;
inline constexpr qint64 kMaxImageBytes = qint64{1} << 30;

// Whether a w x h picture of 32-bit pixels is within the cap (and of some size).
bool FitsImageCap(qint64 width, qint64 height);

// A picture file as the underlay takes it: BMP, JPEG, GIF or PNG (any picture the platform reads),
// its declared size within the cap before it is read, orientation tags ignored. Qt's own reader
// limit, far below a large scan, is raised to the cap for this read only. A JPEG cut short, which the
// platform would read as a picture grey below the cut, is refused as damaged (ErrorKind::Damaged);
// anything else that gives no picture as unreadable.
platform::Result<QImage> ReadUnderlayPicture(const std::filesystem::path& file);

// True for the bytes of a JPEG whose last scan has no end-of-image marker after it. Scan data never
// holds FF D9 or FF DA (a data byte FF is followed by 00), so the markers are found by their bytes.
bool IsJpegCutShort(std::string_view bytes);

// The white square of the diagonal with the picture at ((d - w) \ 2, (d - h) \ 2); none when the
// square would pass the cap or could not be made.
platform::Result<QImage> MakeMarginImage(const QImage& picture);

enum class ImageFormat { Bmp, Jpeg };

// The JPEG quality that stands for the smallest loss.
inline constexpr int kJpegQuality = 95;

class ImagingControl {
  public:
    // The control holds its own copy, as 32-bit pixels on white.
    void PutPicture(const QImage& picture);
    QImage TakePicture() const { return image_; }
    void ReleaseImage() { image_ = QImage(); }
    int ImageWidth() const { return image_.width(); }
    int ImageHeight() const { return image_.height(); }

    // Turns about the centre by hundredths of a degree, clockwise on screen for positive angles,
    // keeping the size; corners the picture leaves are white. Bilinear.
    platform::Status Rotate(int32_t hundredths);
    // Resamples smoothly to exactly width x height.
    platform::Status Resize(int width, int height);
    // 24 bits per pixel for BMP; the old file stays when writing fails.
    platform::Status Save(const std::filesystem::path& file, ImageFormat format) const;

  private:
    QImage image_;
};

// The image turned as ImagingControl::Rotate turns it, or the reason it could not be.
platform::Result<QImage> RotateImage(const QImage& picture, int32_t hundredths);

}  // namespace underlay

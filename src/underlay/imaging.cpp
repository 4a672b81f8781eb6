/*
 * Loads underlay pictures, then turns, resamples and saves them as opaque 32-bit pixels. Canvases
 * for the margin square and the rotation come from WhitePicture, which checks the cap before it
 * allocates; resizing makes the same check itself. A rotation splits the output into bands of
 * rows, and threads fill them from one shared source. ImagingControl replaces its image only after
 * a turn or resample has succeeded, so a failure leaves the former picture in place.
 */
#include "underlay/imaging.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/capped_file.h"
#include "platform/capped_image.h"
#include "platform/numbers.h"

namespace underlay {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
// A picture file the underlay reads; its pixels are capped before this is asked.
constexpr platform::FileCap kPictureFileCap{"underlay picture", std::uintmax_t{1} << 30};

platform::Error TooLarge(qint64 width, qint64 height) {
    return platform::Error("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels passes the size cap",
                           platform::ErrorKind::Limit);
}

// A blank picture of the size, white; an error when it passes the cap or cannot be had.
platform::Result<QImage> WhitePicture(qint64 width, qint64 height) {
    // Tested while the sides are still 64-bit, so the casts to int below cannot cut a value.
    if (!FitsImageCap(width, height)) return TooLarge(width, height);
    QImage out(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (out.isNull()) return platform::Error("no memory for the picture", platform::ErrorKind::Limit);
    // A new QImage holds undefined pixels; callers count on white wherever they draw nothing.
    out.fill(kWhite);
    return out;
}

// A picture already in the format comes back sharing its pixels, and a null one stays null.
QImage AsRgb32(const QImage& picture) {
    if (picture.format() == QImage::Format_RGB32) return picture;
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    // Transparent parts lie on the white of the underlay.
    QImage out(picture.size(), QImage::Format_RGB32);
    if (out.isNull()) return out;
    out.fill(kWhite);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

// Red and blue share one multiplication: 255 * 256 still fits the 16 bits each has, so neither
// spills into the other. The result is cut, not rounded: 0 and 255 at weight 128 give 32640 >> 8 =
// 127. Weight 0 gives the colour of a back exactly.
inline uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {  // weight of b in 0..256
    const uint32_t rb = ((a & 0xFF00FFu) * (256 - weight) + (b & 0xFF00FFu) * weight) >> 8;
    const uint32_t g = ((a & 0x00FF00u) * (256 - weight) + (b & 0x00FF00u) * weight) >> 8;
    return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// Rows [first, last) of the turned picture: each output pixel's centre taken back through the
// inverse turn about the picture's centre, then read bilinearly with white beyond the edges.
void RotateRows(const QImage& in, QImage& out, double cosA, double sinA, int first, int last) {
    const int w = in.width();
    const int h = in.height();
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // Source positions are fixed point with 16 fraction bits, so a step along a row is two integer
    // additions.
    constexpr double kOne = 65536.0;
    const int64_t stepX = std::llround(cosA * kOne);
    const int64_t stepY = std::llround(-sinA * kOne);
    const auto* src = reinterpret_cast<const uint32_t*>(in.constBits());
    const qsizetype stride = in.bytesPerLine() / 4;
    auto at = [&](int64_t x, int64_t y) -> uint32_t {
        if (x < 0 || y < 0 || x >= w || y >= h) return kWhite;
        return src[y * stride + x];
    };
    // Each row's start is computed afresh, so rounding errors do not add up down the picture.
    // Within a row a step is off by at most half of 1/65536, under a quarter pixel over 30000
    // pixels. The half pixels stand for pixel centres and cancel at angle 0, where sx starts at 0
    // and each pixel is copied.
    for (int y = first; y < last; ++y) {
        const double dy = y + 0.5 - cy;
        const double dx0 = 0.5 - cx;
        int64_t sx = std::llround((cx + dx0 * cosA + dy * sinA - 0.5) * kOne);
        int64_t sy = std::llround((cy - dx0 * sinA + dy * cosA - 0.5) * kOne);
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x, sx += stepX, sy += stepY) {
            // The shift rounds down for negative positions too: -0.5 is -32768, giving x0 = -1 and
            // fx = 128, half white and half column 0.
            const int64_t x0 = sx >> 16;
            const int64_t y0 = sy >> 16;
            const auto fx = static_cast<uint32_t>((sx & 0xFFFF) >> 8);
            const auto fy = static_cast<uint32_t>((sy & 0xFFFF) >> 8);
            // At -1 the right or lower neighbour is still inside the picture, so only positions
            // beyond that are plain white.
            if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h) {
                row[x] = kWhite;
                continue;
            }
            uint32_t p00, p10, p01, p11;
            // With all four neighbours inside, they are read directly without a bounds test for
            // each.
            if (x0 >= 0 && y0 >= 0 && x0 + 1 < w && y0 + 1 < h) {
                const uint32_t* s = src + y0 * stride + x0;
                p00 = s[0];
                p10 = s[1];
                p01 = s[stride];
                p11 = s[stride + 1];
            } else {
                p00 = at(x0, y0);
                p10 = at(x0 + 1, y0);
                p01 = at(x0, y0 + 1);
                p11 = at(x0 + 1, y0 + 1);
            }
            row[x] = Blend(Blend(p00, p10, fx), Blend(p01, p11, fx), fy);
        }
    }
}

}  // namespace

// Bytes that do not start as a JPEG are never called cut short, while a JPEG without any scan is.
// An end marker before the last scan, such as that of an embedded thumbnail, does not count.
bool IsJpegCutShort(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8\xFF")) return false;
    const size_t scan = bytes.rfind("\xFF\xDA");
    if (scan == std::string_view::npos) return true;
    return bytes.find("\xFF\xD9", scan + 2) == std::string_view::npos;
}

platform::Result<QImage> ReadUnderlayPicture(const std::filesystem::path& file) {
    // Qt's limit is process-wide and counted in megabytes: 2^30 >> 20 = 1024. The destructor puts
    // the old value back on every way out.
    struct RaisedReaderLimit {
        int old = QImageReader::allocationLimit();
        RaisedReaderLimit() { QImageReader::setAllocationLimit(static_cast<int>(kMaxImageBytes >> 20)); }
        ~RaisedReaderLimit() { QImageReader::setAllocationLimit(old); }
    } const limit;
    std::optional<QImage> picture = platform::ReadCappedImage(file, kMaxImageBytes / 4);
    if (!picture || !FitsImageCap(picture->width(), picture->height()))
        return platform::Error(file.string() + ": no picture within the underlay's size");
    // Read again for its markers only once the platform took it as a picture, which its size bounds.
    const platform::Result<std::string> bytes = platform::ReadCappedFile(file, kPictureFileCap);
    if (!bytes) return bytes.error();
    if (IsJpegCutShort(bytes.value()))
        return platform::Error(file.string() + ": the JPEG ends inside its picture",
                               platform::ErrorKind::Damaged);
    return std::move(*picture);
}

// Checking the sides first keeps the product small enough for 64 bits. 16384 x 16384 meets the cap
// exactly and passes; at a width of 30000 the greatest height is 8947.
bool FitsImageCap(qint64 width, qint64 height) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
    return width * height * 4 <= kMaxImageBytes;
}

platform::Result<QImage> MakeMarginImage(const QImage& picture) {
    if (picture.isNull()) return platform::Error("no picture for the margin");
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    // A square on the diagonal has room for the picture at any angle: 300 x 400 gives d = 500 with
    // the picture at (100, 50).
    const auto d = static_cast<qint64>(platform::RoundHalfEven(std::sqrt(double(w * w + h * h))));
    platform::Result<QImage> canvas = WhitePicture(d, d);
    if (!canvas) return canvas;
    QImage& out = canvas.value();
    QPainter p(&out);
    p.drawImage(QPoint(static_cast<int>((d - w) / 2), static_cast<int>((d - h) / 2)), picture);
    p.end();
    return canvas;
}

platform::Result<QImage> RotateImage(const QImage& picture, int32_t hundredths) {
    const QImage in = AsRgb32(picture);
    if (in.isNull()) return platform::Error("no picture to rotate");
    platform::Result<QImage> canvas = WhitePicture(in.width(), in.height());
    if (!canvas) return canvas;
    const double radians = hundredths / 100.0 * std::numbers::pi / 180.0;
    const double cosA = std::cos(radians);
    const double sinA = std::sin(radians);
    const int rows = in.height();
    // hardware_concurrency may answer 0, which the clamp makes 1. Pictures under 128 rows get one
    // band and start no thread.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    const int bands = std::min(threads, std::max(1, rows / 64));
    std::vector<std::thread> workers;
    // Bands meet without gap or overlap: 200 rows in 3 bands are 0 to 66, 66 to 133 and 133 to
    // 200, each end excluded.
    for (int b = 1; b < bands; ++b)
        workers.emplace_back(RotateRows, std::cref(in), std::ref(canvas.value()), cosA, sinA,
                             rows * b / bands, rows * (b + 1) / bands);
    RotateRows(in, canvas.value(), cosA, sinA, 0, rows / bands);
    // The workers hold references to the source and the canvas, so they must end before either
    // leaves this function.
    for (std::thread& t : workers) t.join();
    return canvas;
}

void ImagingControl::PutPicture(const QImage& picture) {
    image_ = picture.isNull() ? QImage() : AsRgb32(picture);
}

// Turns add up: each starts from the pixels the last one left, and whatever went past the edges is
// already lost.
platform::Status ImagingControl::Rotate(int32_t hundredths) {
    platform::Result<QImage> turned = RotateImage(image_, hundredths);
    if (!turned) return turned.error();
    image_ = std::move(turned.value());
    return {};
}

platform::Status ImagingControl::Resize(int width, int height) {
    if (image_.isNull()) return platform::Error("no picture to resize");
    if (!FitsImageCap(width, height)) return TooLarge(width, height);
    QImage scaled = image_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull() || scaled.width() != width || scaled.height() != height)
        return platform::Error("no memory for the resampled picture", platform::ErrorKind::Limit);
    image_ = std::move(scaled);
    return {};
}

platform::Status ImagingControl::Save(const std::filesystem::path& file, ImageFormat format) const {
    if (image_.isNull()) return platform::Error("no picture to save");
    // The control's pixels are opaque RGB32, which the BMP writer puts as 24 bits a pixel.
    const QImage& pixels = image_;
    return platform::AtomicSave(file, [&](std::FILE* out) {
        QFile device;
        if (!device.open(out, QIODevice::WriteOnly)) return false;
        QImageWriter writer(&device, format == ImageFormat::Bmp ? "bmp" : "jpeg");
        if (format == ImageFormat::Jpeg) writer.setQuality(kJpegQuality);
        const bool written = writer.write(pixels);
        // Closing a QFile opened on a FILE* only flushes it; the handle stays open for AtomicSave.
        device.close();
        return written;
    });
}

}  // namespace underlay

// Symbol images: the picture scaled and turned as the symbol is placed, laid on a bitmap whose
// uncovered corners leave the target unchanged under the raster op, and transferred into the
// picture's box on the device.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "planview/part_symbol.h"
#include "sheet/engine/sheet_pixel_matrix.h"

namespace planview {
namespace {

constexpr QRgb kOpaqueBlack = 0xFF000000;
constexpr QRgb kOpaqueWhite = 0xFFFFFFFF;

bool PixelsFillTheImage(const model::SheetImage& image) {
    if (image.PixelWidth <= 0 || image.PixelHeight <= 0) return false;
    const int64_t needed = int64_t{image.PixelWidth} * image.PixelHeight;
    return static_cast<int64_t>(image.Pixels.size()) >= needed;
}

ptrdiff_t PixelCount(const model::SheetImage& image) {
    return static_cast<ptrdiff_t>(image.PixelWidth) * image.PixelHeight;
}

// The same picture (compared by its pixels, which may change in place) turned the same way.
bool SameTurn(const TurnedPicture& last, const model::SheetImage& image, const QTransform& toBitmap,
              QSize size, QRgb corners) {
    return last.bitmap.size() == size && last.corners == corners && last.toBitmap == toBitmap &&
           last.pixelWidth == image.PixelWidth && std::ssize(last.source) == PixelCount(image) &&
           std::equal(last.source.begin(), last.source.end(), image.Pixels.begin());
}

// The box of the picture's four corners on the device.
QRect DeviceBox(const model::SheetImage& image, const sheet::SheetMatrix& f) {
    const double x0 = image.Pos.x;
    const double y0 = image.Pos.y;
    const double x1 = x0 + image.Width;
    const double y1 = y0 + image.Height;
    const std::array<model::Point, 4> corners{sheet::PixelPoint(f, x0, y0), sheet::PixelPoint(f, x1, y0),
                                              sheet::PixelPoint(f, x1, y1), sheet::PixelPoint(f, x0, y1)};
    int64_t left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const model::Point& c : corners) {
        left = std::min<int64_t>(left, c.x);
        right = std::max<int64_t>(right, c.x);
        top = std::min<int64_t>(top, c.y);
        bottom = std::max<int64_t>(bottom, c.y);
    }
    // Clamped to the range of a device, which no visible part lies beyond.
    auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(1 << 24), 1 << 24)); };
    return QRect(QPoint(clamp(left), clamp(top)), QPoint(clamp(right) - 1, clamp(bottom) - 1));
}

}  // namespace

void DrawSymbolImage(platform::Canvas& target, const model::SheetImage& image, const sheet::SheetMatrix& f,
                     platform::BlitOp rasterOp, TurnedPicture& last) {
    if (!PixelsFillTheImage(image)) return;
    const QRect box = DeviceBox(image, f);
    // Only the part over the device is made, so the bitmap never outgrows the target.
    const QRect visible = box.intersected(QRect(0, 0, target.PixelWidth(), target.PixelHeight()));
    if (visible.isEmpty()) return;

    // Picture pixels to sheet units, then through f, relative to the bitmap's corner.
    const QTransform toSheet = QTransform::fromScale(double(image.Width) / image.PixelWidth,
                                                     double(image.Height) / image.PixelHeight) *
                               QTransform::fromTranslate(image.Pos.x, image.Pos.y);
    const QTransform place(f[0][0], f[0][1], f[1][0], f[1][1], f[2][0], f[2][1]);
    const QTransform toBitmap = toSheet * place * QTransform::fromTranslate(-visible.left(), -visible.top());

    const QRgb corners = rasterOp == platform::BlitOp::SrcInvert ? kOpaqueBlack : kOpaqueWhite;
    if (!SameTurn(last, image, toBitmap, visible.size(), corners)) {
        const QImage source(reinterpret_cast<const uchar*>(image.Pixels.data()), image.PixelWidth,
                            image.PixelHeight, image.PixelWidth * 4, QImage::Format_RGB32);
        if (last.bitmap.size() != visible.size()) last.bitmap = QImage(visible.size(), QImage::Format_RGB32);
        last.bitmap.fill(corners);
        {
            QPainter p(&last.bitmap);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setTransform(toBitmap);
            p.drawImage(QPointF(0, 0), source);
        }
        last.source.assign(image.Pixels.begin(), image.Pixels.begin() + PixelCount(image));
        last.pixelWidth = image.PixelWidth;
        last.toBitmap = toBitmap;
        last.corners = corners;
    }
    const QImage& turned = last.bitmap;
    target.SetStretchBltMode(platform::StretchMode::BlackOnWhite);
    const platform::DibView dib{reinterpret_cast<const uint32_t*>(turned.constBits()), turned.width(),
                                turned.height()};
    target.StretchDIBits(visible.left(), visible.top(), visible.width(), visible.height(), 0, 0, dib.width,
                         dib.height, dib, rasterOp);
}

}  // namespace planview
